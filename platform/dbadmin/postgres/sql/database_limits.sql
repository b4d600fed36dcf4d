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
