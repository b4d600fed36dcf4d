-- The plant server's arithmetic and date functions in schema sys_catalog
-- (the role gate's catalog creates the schema; orafce must be installed).
-- Runs as it stands with psql -v ON_ERROR_STOP=1 -f server_functions.sql, and
-- again on an upgrade.
--
-- Statements name these operators explicitly (OPERATOR(sys_catalog.+)), so the
-- server's own + and - are never candidates: a date plus an integer is days,
-- not a type error, and a value bound without a type beside a date is read as
-- days, not as an interval of seconds. Only these pairs exist:
--   number + number, date + number, number + date   (number: numeric, or text read as one)
--   number - number, date - number, date - date     (date - date is days)
-- Anything else (date + date, number - date) has no operator and is refused.
-- Days move a date by whole seconds, as the plant server's DATE holds them.
CREATE OR REPLACE FUNCTION sys_catalog.ora_date_plus(d timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT d + round(days * 86400) * interval '1 second' $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_plus_date(days numeric, d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT d + round(days * 86400) * interval '1 second' $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_date_minus(d timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT d - round(days * 86400) * interval '1 second' $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_days_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trim_scale(extract(epoch FROM a - b) / 86400) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_text_plus(t text, n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT t::numeric + n $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_plus_text(n numeric, t text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n + t::numeric $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_text_minus(t text, n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT t::numeric - n $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_minus_text(n numeric, t text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n - t::numeric $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_texts_plus(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT a::numeric + b::numeric $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_texts_minus(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT a::numeric - b::numeric $$;
-- The operators over those functions, each created once (CREATE OPERATOR has
-- no OR REPLACE: an operator whose function changes needs an upgrade script).
DO $$
DECLARE
  o record;
BEGIN
  FOR o IN SELECT * FROM (VALUES
    ('+', 'numeric', 'numeric', 'pg_catalog.numeric_add'),
    ('-', 'numeric', 'numeric', 'pg_catalog.numeric_sub'),
    ('+', 'timestamp', 'numeric', 'sys_catalog.ora_date_plus'),
    ('+', 'numeric', 'timestamp', 'sys_catalog.ora_plus_date'),
    ('-', 'timestamp', 'numeric', 'sys_catalog.ora_date_minus'),
    ('-', 'timestamp', 'timestamp', 'sys_catalog.ora_days_between'),
    ('+', 'text', 'numeric', 'sys_catalog.ora_text_plus'),
    ('+', 'numeric', 'text', 'sys_catalog.ora_plus_text'),
    ('-', 'text', 'numeric', 'sys_catalog.ora_text_minus'),
    ('-', 'numeric', 'text', 'sys_catalog.ora_minus_text'),
    ('+', 'text', 'text', 'sys_catalog.ora_texts_plus'),
    ('-', 'text', 'text', 'sys_catalog.ora_texts_minus')) AS v(op, lhs, rhs, fn)
  LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_operator p
                    WHERE p.oprnamespace = 'sys_catalog'::regnamespace AND p.oprname = o.op
                      AND p.oprleft = o.lhs::regtype AND p.oprright = o.rhs::regtype) THEN
      EXECUTE format('CREATE OPERATOR sys_catalog.%s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = %s)',
                     o.op, o.lhs, o.rhs, o.fn);
    END IF;
  END LOOP;
END
$$;
-- A bound value beside + or -: a date stays a date, anything else (bound
-- without a type, so read as text) is a number.
CREATE OR REPLACE FUNCTION sys_catalog.ora_operand(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT d $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_operand(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT t::numeric $$;

-- TRUNC and ROUND of a date (to the day, or to the unit of an Oracle format:
-- orafce's) and of a number (places cut toward zero, negative places allowed).
CREATE OR REPLACE FUNCTION sys_catalog.ora_trunc(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT date_trunc('day', d) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_trunc(d timestamp, fmt text) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT oracle.trunc(d, fmt) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_round(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT oracle.round(d) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_round(d timestamp, fmt text) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT oracle.round(d, fmt) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_trunc(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(n) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_trunc(n numeric, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(n, trunc(places)::integer) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_round(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT round(n) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_round(n numeric, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT round(n, trunc(places)::integer) $$;
