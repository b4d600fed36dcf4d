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
-- The routines raise the plant server's errors by code alone, under the
-- SQLSTATE OR000: the message is the code ("ORA-01924"), the detail what the
-- error is about (a role's name), and the driver writes the code's text from
-- its own error table, so no text lives in a database and an older database
-- reads as a new one does. A hint tells the driver that its statement reached
-- another server session (a pooler in transaction mode).
-- The first of the catalog's scripts, in the order a fresh database takes them
-- (each may run again: an upgrade re-applies them all):
--   psql -v ON_ERROR_STOP=1 -1 -f gate.sql -f planner_settings.sql -f hardening.sql \
--        -f database_limits.sql -f value_text.sql -f server_functions.sql -f catalog_version.sql
-- then the plant's tables, their gated views (create_gated_view below), the
-- role (create_role) and its grants (grant_gated_role).
CREATE SCHEMA IF NOT EXISTS sys_catalog;
CREATE SCHEMA IF NOT EXISTS sys_data;
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA sys_catalog;
CREATE EXTENSION IF NOT EXISTS orafce;
REVOKE ALL ON SCHEMA sys_data FROM PUBLIC;
REVOKE ALL ON SCHEMA sys_catalog FROM PUBLIC;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
-- A role's verifier: argon2id$ops$mem$salt$stored key (PgRoleProof), made on
-- the administrator's client; the password itself never reaches the server.
CREATE TABLE IF NOT EXISTS sys_catalog.roles (name text PRIMARY KEY, verifier text NOT NULL);
CREATE TABLE IF NOT EXISTS sys_catalog.role_grants (role text NOT NULL REFERENCES sys_catalog.roles,
  grantee text NOT NULL, PRIMARY KEY (role, grantee));
CREATE TABLE IF NOT EXISTS sys_catalog.gated_views (schema_name text NOT NULL, view_name text NOT NULL,
  role text NOT NULL, PRIMARY KEY (schema_name, view_name));
-- The database's key for the session marks: made on the server, read only by
-- the routines below. Replicated to standbys with everything else.
CREATE TABLE IF NOT EXISTS sys_catalog.gate_key (single boolean PRIMARY KEY DEFAULT true CHECK (single), key bytea NOT NULL);
INSERT INTO sys_catalog.gate_key (key) VALUES (sys_catalog.gen_random_bytes(32)) ON CONFLICT DO NOTHING;

-- This backend's row only: the pg_stat_activity view reads every backend's
-- and joins them to the catalogs, a hundred times the cost, on every gated
-- view of every statement.
CREATE OR REPLACE FUNCTION sys_catalog.backend_start() RETURNS timestamptz
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT s.backend_start FROM pg_stat_get_activity(pg_backend_pid()) s
$$;
REVOKE ALL ON FUNCTION sys_catalog.backend_start() FROM PUBLIC;

-- The signature of `what` for one backend (pid and start time) of a login
-- under a key: the one formula of every mark. The start time goes in as
-- microseconds since the epoch, whatever the session's time zone. A plain SQL
-- expression, so the planner writes it into the statement that calls it (no
-- call frame in the gate); it is worth nothing without the key.
CREATE OR REPLACE FUNCTION sys_catalog.mark_formula(p_key bytea, p_what text, p_login text, p_pid integer, p_start timestamptz)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.encode(sys_catalog.hmac(pg_catalog.convert_to(pg_catalog.concat_ws('|', p_what, p_login, p_pid,
           (extract(epoch FROM p_start) * 1000000)::bigint), 'UTF8'), p_key, 'sha256'), 'hex')
$$;
REVOKE ALL ON FUNCTION sys_catalog.mark_formula(bytea, text, text, integer, timestamptz) FROM PUBLIC;

-- The mark of `what` for one backend of a login under the database's key.
CREATE OR REPLACE FUNCTION sys_catalog.session_mark(p_login text, p_pid integer, p_start timestamptz, p_what text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT sys_catalog.mark_formula(k.key, p_what, p_login, p_pid, p_start) FROM sys_catalog.gate_key k
$$;
REVOKE ALL ON FUNCTION sys_catalog.session_mark(text, integer, timestamptz, text) FROM PUBLIC;

CREATE OR REPLACE FUNCTION sys_catalog.own_mark(p_what text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT sys_catalog.session_mark(session_user, pg_backend_pid(), sys_catalog.backend_start(), p_what)
$$;
REVOKE ALL ON FUNCTION sys_catalog.own_mark(text) FROM PUBLIC;

-- This backend's transaction number: it grows with every transaction,
-- committed or rolled back, and a rollback cannot take it back.
CREATE OR REPLACE FUNCTION sys_catalog.local_transaction() RETURNS bigint
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT split_part(l.virtualtransaction, '/', 2)::bigint FROM pg_locks l
   WHERE l.pid = pg_backend_pid() AND l.locktype = 'virtualxid' AND l.virtualxid = l.virtualtransaction
$$;
REVOKE ALL ON FUNCTION sys_catalog.local_transaction() FROM PUBLIC;

-- The role's verifier for this login; "role not granted" when it is not granted to it.
CREATE OR REPLACE FUNCTION sys_catalog.granted_verifier(p_role text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored text;
BEGIN
  SELECT r.verifier INTO stored FROM sys_catalog.roles r
   WHERE r.name = p_role
     AND EXISTS (SELECT 1 FROM sys_catalog.role_grants g WHERE g.role = r.name AND g.grantee = session_user);
  IF stored IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'OR000', MESSAGE = 'ORA-01924', DETAIL = p_role;
  END IF;
  RETURN stored;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.granted_verifier(text) FROM PUBLIC;

-- A refused proof: written to the server's log (the login and the role, no
-- secret; the log line carries the time), then "missing or invalid password".
CREATE OR REPLACE FUNCTION sys_catalog.refuse_role(p_role text, p_hint text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RAISE LOG 'role gate: refused SET ROLE % for login %', quote_ident(p_role), quote_ident(session_user);
  RAISE EXCEPTION USING ERRCODE = 'OR000', MESSAGE = 'ORA-01979', DETAIL = p_role, HINT = coalesce(p_hint, '');
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.refuse_role(text, text) FROM PUBLIC;

-- How many challenges this backend has answered: held as a shared session
-- advisory lock (211, n), which no rollback, savepoint or cancel gives back
-- (a session setting would come back with ROLLBACK TO SAVEPOINT). One lock
-- per backend; the logins cannot take or release advisory locks themselves.
CREATE OR REPLACE FUNCTION sys_catalog.answered_challenges() RETURNS bigint
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce(max(l.objid::text::bigint), 0) FROM pg_locks l
   WHERE l.locktype = 'advisory' AND l.pid = pg_backend_pid() AND l.classid = '211'::oid
     AND l.objsubid = 2 AND l.granted
$$;
REVOKE ALL ON FUNCTION sys_catalog.answered_challenges() FROM PUBLIC;

CREATE OR REPLACE FUNCTION sys_catalog.count_answered_challenge(p_answered bigint) RETURNS void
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
CREATE OR REPLACE FUNCTION sys_catalog.role_challenge(p_role text) RETURNS text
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
CREATE OR REPLACE FUNCTION sys_catalog.set_role(p_role text, p_proof text) RETURNS void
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
    PERFORM sys_catalog.refuse_role(p_role, 'no challenge open in this server session');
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
  -- The login's proofs, from all its sessions, are looked at one at a time:
  -- each holds the login's lock (212, hash of the login) for a quarter of a
  -- second at least before its answer, so one login gets at most four
  -- answers a second however many sessions it opens. A right proof on a
  -- quiet login finds the lock free and answers at the half second as before.
  -- A session lock, released by the routine itself on every way out (a
  -- refusal, a cancel, a statement timeout), never held by an open
  -- transaction.
  PERFORM pg_advisory_lock(212, hashtext(session_user::text));
  BEGIN
    PERFORM pg_sleep(greatest(0, greatest(challenge[4]::bigint + 500000,
                                          (extract(epoch FROM clock_timestamp()) * 1000000)::bigint + 250000)
                                 - (extract(epoch FROM clock_timestamp()) * 1000000)::bigint) / 1000000.0);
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
  EXCEPTION WHEN OTHERS OR QUERY_CANCELED THEN
    PERFORM pg_advisory_unlock(212, hashtext(session_user::text));
    RAISE;
  END;
  PERFORM pg_advisory_unlock(212, hashtext(session_user::text));
END
$$;

-- The gate of every view: true in a session that enabled the role, else "table or view does not exist".
-- Stable, and called as (SELECT ...), so it runs once per statement before any row is read.
-- It reads the key and the backend's start itself rather than call own_mark:
-- each call of a routine with its own search_path costs a settings frame, and
-- the gate runs for every view of every statement.
CREATE OR REPLACE FUNCTION sys_catalog.require_role(p_role text) RETURNS boolean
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
  RAISE EXCEPTION USING ERRCODE = 'OR000', MESSAGE = 'ORA-00942',
    HINT = CASE WHEN coalesce(mark, '') = '' THEN 'no role enabled in this server session' ELSE '' END;
END
$$;

-- The administrator's side of the gate (no login may call these): a plant
-- table's view, the role's rows and its grants. plantdb calls them with its
-- values bound; with psql:
--   SELECT sys_catalog.create_role('ZARKO_USER', :'verifier');
--   SELECT sys_catalog.create_gated_view('ZARKO', 'EMPRESA', 'ZARKO_USER');
--   SELECT sys_catalog.grant_gated_role('ZARKO_USER', 'LOGIN_NAME');
-- The verifier is made on the administrator's client (PgRoleProof), never
-- from a password on the server.

-- The view "SCHEMA"."TABLE" over every column of sys_data."SCHEMA.TABLE",
-- readable by the logins granted the role once they enabled it. The gate is
-- the view's whole condition and reads no column: the planner makes it a
-- one-time filter that runs before any row is read, whatever the caller's
-- statement adds. Not a security barrier: PostgreSQL never flattens one into
-- the statement, so no join could reach a plant table by index through it
-- (the report took 110 s instead of 1.4 s).
CREATE OR REPLACE FUNCTION sys_catalog.create_gated_view(p_schema text, p_table text, p_role text) RETURNS void
LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored regclass := format('sys_data.%I', p_schema || '.' || p_table)::regclass;
  columns text;
  g record;
BEGIN
  SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO columns
    FROM pg_attribute a WHERE a.attrelid = stored AND a.attnum > 0 AND NOT a.attisdropped;
  EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I', p_schema);
  EXECUTE format('CREATE VIEW %I.%I AS SELECT %s FROM %s WHERE (SELECT sys_catalog.require_role(%L))',
                 p_schema, p_table, columns, stored, p_role);
  INSERT INTO sys_catalog.gated_views VALUES (p_schema, p_table, p_role);
  FOR g IN SELECT r.grantee FROM sys_catalog.role_grants r WHERE r.role = p_role LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I', p_schema, g.grantee);
    EXECUTE format('GRANT SELECT ON %I.%I TO %I', p_schema, p_table, g.grantee);
  END LOOP;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.create_gated_view(text, text, text) FROM PUBLIC;

-- A password-protected role and its verifier.
CREATE OR REPLACE FUNCTION sys_catalog.create_role(p_role text, p_verifier text) RETURNS void
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
  INSERT INTO sys_catalog.roles (name, verifier) VALUES (p_role, p_verifier)
$$;
REVOKE ALL ON FUNCTION sys_catalog.create_role(text, text) FROM PUBLIC;

-- A new verifier for a role; false when there is no such role.
CREATE OR REPLACE FUNCTION sys_catalog.set_role_verifier(p_role text, p_verifier text) RETURNS boolean
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
  WITH changed AS (UPDATE sys_catalog.roles SET verifier = p_verifier WHERE name = p_role RETURNING 1)
  SELECT EXISTS (SELECT 1 FROM changed)
$$;
REVOKE ALL ON FUNCTION sys_catalog.set_role_verifier(text, text) FROM PUBLIC;

-- The role granted to a login, with the right to read each of its gated views
-- (once enabled). The login's right to connect is the cluster's (PgLogins).
CREATE OR REPLACE FUNCTION sys_catalog.grant_gated_role(p_role text, p_grantee text) RETURNS void
LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v record;
BEGIN
  INSERT INTO sys_catalog.role_grants VALUES (p_role, p_grantee) ON CONFLICT DO NOTHING;
  FOR v IN SELECT g.schema_name, g.view_name FROM sys_catalog.gated_views g WHERE g.role = p_role LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I', v.schema_name, p_grantee);
    EXECUTE format('GRANT SELECT ON %I.%I TO %I', v.schema_name, v.view_name, p_grantee);
  END LOOP;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.grant_gated_role(text, text) FROM PUBLIC;

GRANT USAGE ON SCHEMA sys_catalog TO PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA sys_catalog FROM PUBLIC;
