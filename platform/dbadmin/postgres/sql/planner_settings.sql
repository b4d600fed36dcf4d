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
CREATE TABLE IF NOT EXISTS sys_catalog.session_settings (
  name text PRIMARY KEY CHECK (name ~ '^(enable_[a-z_]+|jit|random_page_cost)$'),
  value text NOT NULL);
INSERT INTO sys_catalog.session_settings VALUES ('jit', 'off'), ('random_page_cost', '1.1') ON CONFLICT DO NOTHING;
CREATE OR REPLACE FUNCTION sys_catalog.apply_session_settings() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM set_config(s.name, s.value, false) FROM sys_catalog.session_settings s;
END
$$;
REVOKE ALL ON sys_catalog.session_settings FROM PUBLIC;
