-- From catalog version 2 to 3 (see 1--2.sql for what these scripts are for).
--
-- Version 3 answers one login's role proofs one at a time across its
-- sessions (gate.sql, set_role) and closes pg_stat_statements to PUBLIC, now
-- and whenever a DBA creates or updates it later (hardening.sql, its event
-- trigger). Re-applying the scripts does both: nothing of version 2 goes
-- away or changes shape.
SELECT 1;
