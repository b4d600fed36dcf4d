-- The plant server's errors the gate's routines raise: their SQLSTATE, the
-- messages and the details the driver reads back. The values come as psql
-- variables (plantdb binds the same rows from its error table and writes them
-- again on every upgrade):
--   psql -v ON_ERROR_STOP=1 -v plant_error_state=OR000 -v role_not_granted=... \
--        -v role_password_refused=... -v table_does_not_exist=... \
--        -v no_challenge_open=... -v no_role_enabled=... -f gate_texts.sql
INSERT INTO sys_catalog.gate_texts (name, value) VALUES
  ('plant_error_state', :'plant_error_state'), ('role_not_granted', :'role_not_granted'),
  ('role_password_refused', :'role_password_refused'), ('table_does_not_exist', :'table_does_not_exist'),
  ('no_challenge_open', :'no_challenge_open'), ('no_role_enabled', :'no_role_enabled')
ON CONFLICT (name) DO UPDATE SET value = excluded.value;
