-- The role gate, on the server. A session may read the gated views only after
-- set_role() checked its proof of the role's password for the one-time
-- challenge role_challenge() gave it (PgRoleProof). Both the open challenge
-- and the enabled role are marks in the session's own settings, each signed
-- with the database's key (HMAC over the login, the backend's pid and start
-- time and what it marks): enabling writes nothing, so it works in a
-- read-only transaction and on a hot standby, takes no lock, and ends with
-- the session, with RESET ALL and DISCARD ALL (what a pooler sends between
-- clients) and with SET ROLE NONE. A login can set those settings to any
-- text, but only the routines, which run with the administrator's rights,
-- can sign one, and a mark is good for its own backend only.
-- The errors the routines raise are the plant server's: their SQLSTATE,
-- messages and details (what the driver reads back) come in as psql variables
-- (plantdb writes the same values in from its error table):
--   psql -v ON_ERROR_STOP=1 -v plant_error_state=OR000 -v role_not_granted=... \
--        -v role_password_refused=... -v table_does_not_exist=... \
--        -v no_challenge_open=... -v no_role_enabled=... -f role_gate.sql
-- then server_functions.sql.
CREATE SCHEMA sys_catalog;
CREATE SCHEMA sys_data;
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA sys_catalog;
CREATE EXTENSION IF NOT EXISTS orafce;
REVOKE ALL ON SCHEMA sys_data FROM PUBLIC;
REVOKE ALL ON SCHEMA sys_catalog FROM PUBLIC;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
-- The plant server's errors the routines raise, as given to this script.
CREATE TABLE sys_catalog.gate_texts (name text PRIMARY KEY, value text NOT NULL);
INSERT INTO sys_catalog.gate_texts VALUES
  ('plant_error_state', :'plant_error_state'), ('role_not_granted', :'role_not_granted'),
  ('role_password_refused', :'role_password_refused'), ('table_does_not_exist', :'table_does_not_exist'),
  ('no_challenge_open', :'no_challenge_open'), ('no_role_enabled', :'no_role_enabled');
CREATE FUNCTION sys_catalog.gate_text(p_name text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT t.value FROM sys_catalog.gate_texts t WHERE t.name = p_name
$$;
REVOKE ALL ON FUNCTION sys_catalog.gate_text(text) FROM PUBLIC;
-- A role's verifier: argon2id$ops$mem$salt$stored key (PgRoleProof), made on
-- the administrator's client; the password itself never reaches the server.
CREATE TABLE sys_catalog.roles (name text PRIMARY KEY, verifier text NOT NULL);
CREATE TABLE sys_catalog.role_grants (role text NOT NULL REFERENCES sys_catalog.roles,
  grantee text NOT NULL, PRIMARY KEY (role, grantee));
CREATE TABLE sys_catalog.gated_views (schema_name text NOT NULL, view_name text NOT NULL,
  role text NOT NULL, PRIMARY KEY (schema_name, view_name));
-- The database's key for the session marks: made on the server, read only by
-- the routines below. Replicated to standbys with everything else.
CREATE TABLE sys_catalog.gate_key (single boolean PRIMARY KEY DEFAULT true CHECK (single), key bytea NOT NULL);
INSERT INTO sys_catalog.gate_key (key) VALUES (sys_catalog.gen_random_bytes(32));

-- This backend's row only: the pg_stat_activity view reads every backend's
-- and joins them to the catalogs, a hundred times the cost, on every gated
-- view of every statement.
CREATE FUNCTION sys_catalog.backend_start() RETURNS timestamptz
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT s.backend_start FROM pg_stat_get_activity(pg_backend_pid()) s
$$;
REVOKE ALL ON FUNCTION sys_catalog.backend_start() FROM PUBLIC;

-- The signature of `what` for one backend (pid and start time) of a login
-- under a key: the one formula of every mark. The start time goes in as
-- microseconds since the epoch, whatever the session's time zone. A plain SQL
-- expression, so the planner writes it into the statement that calls it (no
-- call frame in the gate); it is worth nothing without the key.
CREATE FUNCTION sys_catalog.mark_formula(p_key bytea, p_what text, p_login text, p_pid integer, p_start timestamptz)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.encode(sys_catalog.hmac(pg_catalog.convert_to(pg_catalog.concat_ws('|', p_what, p_login, p_pid,
           (extract(epoch FROM p_start) * 1000000)::bigint), 'UTF8'), p_key, 'sha256'), 'hex')
$$;
REVOKE ALL ON FUNCTION sys_catalog.mark_formula(bytea, text, text, integer, timestamptz) FROM PUBLIC;

-- The mark of `what` for one backend of a login under the database's key.
CREATE FUNCTION sys_catalog.session_mark(p_login text, p_pid integer, p_start timestamptz, p_what text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT sys_catalog.mark_formula(k.key, p_what, p_login, p_pid, p_start) FROM sys_catalog.gate_key k
$$;
REVOKE ALL ON FUNCTION sys_catalog.session_mark(text, integer, timestamptz, text) FROM PUBLIC;

CREATE FUNCTION sys_catalog.own_mark(p_what text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT sys_catalog.session_mark(session_user, pg_backend_pid(), sys_catalog.backend_start(), p_what)
$$;
REVOKE ALL ON FUNCTION sys_catalog.own_mark(text) FROM PUBLIC;

-- This backend's transaction number: it grows with every transaction,
-- committed or rolled back, and a rollback cannot take it back.
CREATE FUNCTION sys_catalog.local_transaction() RETURNS bigint
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT split_part(l.virtualtransaction, '/', 2)::bigint FROM pg_locks l
   WHERE l.pid = pg_backend_pid() AND l.locktype = 'virtualxid' AND l.virtualxid = l.virtualtransaction
$$;
REVOKE ALL ON FUNCTION sys_catalog.local_transaction() FROM PUBLIC;

-- The role's verifier for this login; "role not granted" when it is not granted to it.
CREATE FUNCTION sys_catalog.granted_verifier(p_role text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored text;
BEGIN
  SELECT r.verifier INTO stored FROM sys_catalog.roles r
   WHERE r.name = p_role
     AND EXISTS (SELECT 1 FROM sys_catalog.role_grants g WHERE g.role = r.name AND g.grantee = session_user);
  IF stored IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = sys_catalog.gate_text('plant_error_state'),
      MESSAGE = format(sys_catalog.gate_text('role_not_granted'), p_role);
  END IF;
  RETURN stored;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.granted_verifier(text) FROM PUBLIC;

-- A refused proof: written to the server's log (the login and the role, no
-- secret; the log line carries the time), then "missing or invalid password".
CREATE FUNCTION sys_catalog.refuse_role(p_role text, p_detail text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RAISE LOG 'role gate: refused SET ROLE % for login %', quote_ident(p_role), quote_ident(session_user);
  RAISE EXCEPTION USING ERRCODE = sys_catalog.gate_text('plant_error_state'), MESSAGE = sys_catalog.gate_text('role_password_refused'),
    DETAIL = coalesce(p_detail, '');
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.refuse_role(text, text) FROM PUBLIC;

-- How many challenges this backend has answered: held as a shared session
-- advisory lock (211, n), which no rollback, savepoint or cancel gives back
-- (a session setting would come back with ROLLBACK TO SAVEPOINT). One lock
-- per backend; the logins cannot take or release advisory locks themselves.
CREATE FUNCTION sys_catalog.answered_challenges() RETURNS bigint
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce(max(l.objid::text::bigint), 0) FROM pg_locks l
   WHERE l.locktype = 'advisory' AND l.pid = pg_backend_pid() AND l.classid = '211'::oid
     AND l.objsubid = 2 AND l.granted
$$;
REVOKE ALL ON FUNCTION sys_catalog.answered_challenges() FROM PUBLIC;

CREATE FUNCTION sys_catalog.count_answered_challenge(p_answered bigint) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM pg_advisory_lock_shared(211, (p_answered + 1)::integer);
  IF p_answered > 0 THEN
    PERFORM pg_advisory_unlock_shared(211, p_answered::integer);
  END IF;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.count_answered_challenge(bigint) FROM PUBLIC;

-- First step of SET ROLE <role> IDENTIFIED BY <password>: a fresh nonce for
-- this backend (replacing any earlier one), good in this transaction and the
-- next only, and the role's key parameters, "ops$mem$salt$nonce". The
-- session keeps "nonce$transaction$answered$issued$signature": issued is the
-- server's clock in microseconds, answered the count of challenges this
-- backend had answered (the challenge is good only while that count holds).
CREATE FUNCTION sys_catalog.role_challenge(p_role text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored text := sys_catalog.granted_verifier(p_role);
  nonce text := encode(sys_catalog.gen_random_bytes(24), 'hex');
  fields text := concat_ws('$', nonce, sys_catalog.local_transaction(), sys_catalog.answered_challenges(),
                           (extract(epoch FROM clock_timestamp()) * 1000000)::bigint);
BEGIN
  PERFORM set_config('zarko.role_challenge',
    concat_ws('$', fields, sys_catalog.own_mark(concat_ws('$', 'challenge', p_role, fields))), false);
  RETURN concat_ws('$', split_part(stored, '$', 2), split_part(stored, '$', 3), split_part(stored, '$', 4), nonce);
END
$$;

-- Second step: the proof for this backend's challenge enables the role; a
-- NULL role is SET ROLE NONE. The challenge is counted as answered before its
-- proof is looked at, so it gives one answer only, whatever is rolled back;
-- and no answer comes before half a second after the challenge was issued,
-- right or wrong, so a statement timeout or a cancel that ends the call
-- earlier tells the caller nothing and a wrong proof always costs its pause.
CREATE FUNCTION sys_catalog.set_role(p_role text, p_proof text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  challenge text[] := string_to_array(current_setting('zarko.role_challenge', true), '$');
  tx bigint := sys_catalog.local_transaction();
  answered bigint := sys_catalog.answered_challenges();
  stored text;
  stored_key bytea;
  client_key bytea;
  signature bytea;
BEGIN
  PERFORM set_config('zarko.role_challenge', '', false);
  PERFORM set_config('zarko.role_enabled', '', false);
  IF p_role IS NULL THEN
    RETURN;
  END IF;
  stored := sys_catalog.granted_verifier(p_role);
  IF challenge IS NULL OR cardinality(challenge) = 0 THEN
    PERFORM pg_sleep(0.5);
    PERFORM sys_catalog.refuse_role(p_role, sys_catalog.gate_text('no_challenge_open'));
  END IF;
  IF cardinality(challenge) IS DISTINCT FROM 5 OR challenge[1] !~ '^[0-9a-f]{48}$'
     OR challenge[2] !~ '^[0-9]{1,18}$' OR challenge[3] !~ '^[0-9]{1,18}$' OR challenge[4] !~ '^[0-9]{1,18}$'
     OR challenge[5] IS DISTINCT FROM sys_catalog.own_mark(concat_ws('$', 'challenge', p_role,
                                        challenge[1], challenge[2], challenge[3], challenge[4]))
     OR challenge[2]::bigint NOT IN (tx, tx - 1) OR challenge[3]::bigint <> answered THEN
    PERFORM pg_sleep(0.5);
    PERFORM sys_catalog.refuse_role(p_role, NULL);
  END IF;
  PERFORM sys_catalog.count_answered_challenge(answered);
  PERFORM pg_sleep(greatest(0, challenge[4]::bigint + 500000 - (extract(epoch FROM clock_timestamp()) * 1000000)::bigint)
                   / 1000000.0);
  stored_key := decode(split_part(stored, '$', 5), 'hex');
  signature := sys_catalog.hmac(convert_to(challenge[1], 'UTF8'), stored_key, 'sha256');
  client_key := CASE WHEN p_proof ~ '^[0-9a-f]{64}$' THEN decode(p_proof, 'hex') ELSE '\x00'::bytea END;
  IF length(client_key) <> 32 THEN
    PERFORM sys_catalog.refuse_role(p_role, NULL);
  END IF;
  FOR i IN 0 .. 31 LOOP
    client_key := set_byte(client_key, i, get_byte(client_key, i) # get_byte(signature, i));
  END LOOP;
  IF sys_catalog.digest(client_key, 'sha256') IS DISTINCT FROM stored_key THEN
    PERFORM sys_catalog.refuse_role(p_role, NULL);
  END IF;
  PERFORM set_config('zarko.role_enabled', p_role || '$' || sys_catalog.own_mark('enabled$' || p_role), false);
END
$$;

-- The gate of every view: true in a session that enabled the role, else "table or view does not exist".
-- Stable, and called as (SELECT ...), so it runs once per statement before any row is read.
-- It reads the key and the backend's start itself rather than call own_mark:
-- each call of a routine with its own search_path costs a settings frame, and
-- the gate runs for every view of every statement.
CREATE FUNCTION sys_catalog.require_role(p_role text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  mark text := current_setting('zarko.role_enabled', true);
  expected text;
BEGIN
  IF mark IS NOT NULL AND mark <> '' THEN
    SELECT sys_catalog.mark_formula(k.key, 'enabled$' || p_role, session_user, pg_backend_pid(), s.backend_start)
      INTO expected
      FROM sys_catalog.gate_key k, pg_stat_get_activity(pg_backend_pid()) s;
    IF mark = p_role || '$' || expected THEN
      RETURN true;
    END IF;
  END IF;
  -- No mark at all tells a driver that enabled the role that its statement
  -- reached another server session (a pooler in transaction mode).
  RAISE EXCEPTION USING ERRCODE = sys_catalog.gate_text('plant_error_state'), MESSAGE = sys_catalog.gate_text('table_does_not_exist'),
    DETAIL = CASE WHEN coalesce(mark, '') = '' THEN sys_catalog.gate_text('no_role_enabled') ELSE '' END;
END
$$;

-- Planner settings the driver applies to the module's own sessions when it
-- opens them: they never go onto a login, so any other session of it plans as
-- PostgreSQL ships. JIT off: the report's statements run in milliseconds by
-- index, but their estimated costs pass jit_above_cost, and compiling the
-- row statement cost more than it saved (a 600-opening day's report: 31 to
-- 35 s with JIT, 24 s without). random_page_cost 1.1: the plant's pages are
-- read from memory, and at the shipped 4 the planner prices a hundred index
-- look-ups above a whole-table scan of a small day's records, so on a one-day
-- database every per-row count scanned all the records (322 scans a 20-row
-- report, 2.1 s instead of 1.1 s). plantdb harden-estimates adds the rest.
CREATE TABLE sys_catalog.session_settings (
  name text PRIMARY KEY CHECK (name ~ '^(enable_[a-z_]+|jit|random_page_cost)$'),
  value text NOT NULL);
INSERT INTO sys_catalog.session_settings VALUES ('jit', 'off'), ('random_page_cost', '1.1');
CREATE FUNCTION sys_catalog.apply_session_settings() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM set_config(s.name, s.value, false) FROM sys_catalog.session_settings s;
END
$$;

-- What a read-only login could still write or hold: large objects,
-- notifications, advisory locks, messages into the write-ahead log; and
-- orafce's packages that the module never calls (dbms_alert's routines run
-- with their owner's rights). The module's translation calls only the
-- functions of orafce's "oracle" schema.
DO $$
DECLARE
  f regprocedure;
BEGIN
  FOR f IN SELECT p.oid::regprocedure FROM pg_proc p
            WHERE p.pronamespace = 'pg_catalog'::regnamespace
              AND (p.proname ~ '^lo_' OR p.proname IN ('loread', 'lowrite', 'pg_notify', 'pg_logical_emit_message')
                   OR p.proname ~ '^pg_(try_)?advisory_')
  LOOP
    EXECUTE format('REVOKE EXECUTE ON ROUTINE %s FROM PUBLIC', f);
  END LOOP;
  FOR f IN SELECT p.oid::regprocedure FROM pg_proc p
             JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
             JOIN pg_extension e ON e.oid = d.refobjid AND e.extname = 'orafce'
            WHERE p.prosecdef OR p.pronamespace::regnamespace::text NOT IN ('oracle', 'public', 'pg_catalog')
  LOOP
    EXECUTE format('REVOKE EXECUTE ON ROUTINE %s FROM PUBLIC', f);
  END LOOP;
END
$$;
-- The activity counters of tables, indexes, functions and the database
-- (pg_stat_all_tables' n_tup_ins and n_live_tup, index scans, the database's
-- inserted rows) tell a login without the role how the plant grows and when
-- others run reports: closed in this database, both the views and the
-- per-object functions behind them. The administrator still reads them;
-- psql's commands do not use them.
DO $$
DECLARE
  v regclass;
  f regprocedure;
BEGIN
  FOR v IN SELECT c.oid::regclass FROM pg_class c
            WHERE c.relnamespace = 'pg_catalog'::regnamespace AND c.relkind = 'v'
              AND (c.relname ~ '^pg_stat(io)?_(all|user|sys|xact_all|xact_user|xact_sys)_(tables|indexes|sequences)$'
                   OR c.relname IN ('pg_stat_database', 'pg_stat_database_conflicts',
                                    'pg_stat_user_functions', 'pg_stat_xact_user_functions'))
  LOOP
    EXECUTE format('REVOKE SELECT ON %s FROM PUBLIC', v);
  END LOOP;
  FOR f IN SELECT p.oid::regprocedure FROM pg_proc p
            WHERE p.pronamespace = 'pg_catalog'::regnamespace AND p.proname LIKE 'pg\_stat\_get\_%'
              AND p.pronargs = 1 AND p.proargtypes[0] = 'oid'::regtype
  LOOP
    EXECUTE format('REVOKE EXECUTE ON ROUTINE %s FROM PUBLIC', f);
  END LOOP;
END
$$;
-- Limits of every session of the plant database (a login may lower the
-- first for itself, not raise the second): a transaction left idle ends
-- after a minute, so no forgotten lock on a view queues the administrator's
-- VACUUM FULL and every report behind it; and no statement writes more than
-- a gigabyte of temporary files.
DO $$
BEGIN
  EXECUTE format('ALTER DATABASE %I SET idle_in_transaction_session_timeout = %L', current_database(), '1min');
  EXECUTE format('ALTER DATABASE %I SET temp_file_limit = %L', current_database(), '1GB');
END
$$;
-- A value as the plant server writes it in a concatenation: numbers without
-- trailing zeros and without a zero before the decimal point (2.0 -> 2,
-- 0.5 -> .5), dates as 'YYYY-MM-DD HH:MM:SS', text as it is.
CREATE FUNCTION sys_catalog.ora_text(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION sys_catalog.ora_text(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT regexp_replace(trim_scale(v)::text, '^(-?)0[.]', '\1.') $$;
CREATE FUNCTION sys_catalog.ora_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT sys_catalog.ora_text(v::numeric) $$;
CREATE FUNCTION sys_catalog.ora_text(v timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT to_char(v, 'YYYY-MM-DD HH24:MI:SS') $$;
GRANT USAGE ON SCHEMA sys_catalog TO PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA sys_catalog FROM PUBLIC;
