-- From catalog version 1 to 2: what re-applying the catalog's scripts cannot
-- do by itself (they create what is missing and replace every routine, so a
-- new routine, table or setting needs nothing here; a dropped or renamed one,
-- a routine whose arguments or result change, or a changed table does).
-- Run by plantdb upgrade in the upgrade's transaction, before the scripts.
--
-- Version 2 raises the gate's errors by code alone (the driver writes their
-- texts), so the texts version 1 kept in the database go; refuse_role's second
-- argument is now the hint, and a routine's argument cannot be renamed in
-- place. Also new in version 2, made by the scripts: the version itself
-- (catalog_version.sql) and the routines that make gated views, role rows and
-- grants (gate.sql).
DROP FUNCTION sys_catalog.gate_text(text);
DROP TABLE sys_catalog.gate_texts;
DROP FUNCTION sys_catalog.refuse_role(text, text);
