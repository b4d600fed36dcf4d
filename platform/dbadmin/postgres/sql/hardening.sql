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
-- pg_stat_statements shows every login the calls, rows and times of every
-- statement of the cluster (the text only of its own): the day's openings of
-- the module, the administrator's loads. Its views and functions are closed
-- to PUBLIC here, now when the extension is already there, and by an event
-- trigger whenever a DBA creates or updates it in this database later (its
-- scripts grant the view to PUBLIC again). The administrator still reads it,
-- and so does a login the DBA grants it to by name (membership of
-- pg_read_all_stats alone gives no right to the view).
CREATE OR REPLACE FUNCTION sys_catalog.close_statement_statistics() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  o record;
BEGIN
  FOR o IN SELECT d.classid, d.objid FROM pg_depend d
             JOIN pg_extension e ON e.oid = d.refobjid
            WHERE d.refclassid = 'pg_extension'::regclass AND d.deptype = 'e' AND e.extname = 'pg_stat_statements'
  LOOP
    IF o.classid = 'pg_class'::regclass THEN
      EXECUTE format('REVOKE ALL ON %s FROM PUBLIC', o.objid::regclass);
    ELSIF o.classid = 'pg_proc'::regclass THEN
      EXECUTE format('REVOKE ALL ON ROUTINE %s FROM PUBLIC', o.objid::regprocedure);
    END IF;
  END LOOP;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.close_statement_statistics() FROM PUBLIC;

-- With the administrator's rights: a database owner who creates a trusted
-- extension (the trigger fires for every extension) may not call the above.
CREATE OR REPLACE FUNCTION sys_catalog.close_statement_statistics_after_ddl() RETURNS event_trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM sys_catalog.close_statement_statistics();
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.close_statement_statistics_after_ddl() FROM PUBLIC;

DROP EVENT TRIGGER IF EXISTS r211_close_statement_statistics;
CREATE EVENT TRIGGER r211_close_statement_statistics ON ddl_command_end
  WHEN TAG IN ('CREATE EXTENSION', 'ALTER EXTENSION')
  EXECUTE FUNCTION sys_catalog.close_statement_statistics_after_ddl();
SELECT sys_catalog.close_statement_statistics();
