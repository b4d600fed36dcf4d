-- A value as the plant server writes it in a concatenation: numbers without
-- trailing zeros and without a zero before the decimal point (2.0 -> 2,
-- 0.5 -> .5), dates as 'YYYY-MM-DD HH:MM:SS', text as it is.
CREATE OR REPLACE FUNCTION sys_catalog.ora_text(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_text(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT regexp_replace(trim_scale(v)::text, '^(-?)0[.]', '\1.') $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT sys_catalog.ora_text(v::numeric) $$;
CREATE OR REPLACE FUNCTION sys_catalog.ora_text(v timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT to_char(v, 'YYYY-MM-DD HH24:MI:SS') $$;
