-- The plant's package routines in schema "ZARKO", as the module calls them.
-- Needs the plant's tables (sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO").
-- Runs as it stands with psql -v ON_ERROR_STOP=1 -f plant_routines.sql, and
-- again on every upgrade (plantdb upgrade).
CREATE SCHEMA IF NOT EXISTS "ZARKO";

-- The session's current company lives in a session setting: it is no secret,
-- and GET_EMPRESA answers in every later statement of the same session.
CREATE OR REPLACE FUNCTION "ZARKO"."PKG_ZARKO.SET_EMPRESA"(p_empresa numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT set_config('zarko.empresa', p_empresa::text, false) $$;

CREATE OR REPLACE FUNCTION "ZARKO"."PKG_ZARKO.GET_EMPRESA"() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zarko.empresa', true), '')::numeric $$;

-- 1 when the session's login may work with the company, else 0; reads the
-- permission rows with the administrator's rights.
CREATE OR REPLACE FUNCTION "ZARKO"."PERMISSAO_EMPRESA"(p_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO" p
                            WHERE p."USUARIO" = session_user AND p."CODIGO_EMPRESA" = p_empresa)
              THEN 1 ELSE 0 END
$$;

-- The plant's sessions work in Brazilian Portuguese conventions.
CREATE OR REPLACE FUNCTION "ZARKO"."SET_NLS_PARAMETERS"() RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('zarko.nls_language', 'BRAZILIAN PORTUGUESE', false),
         set_config('zarko.nls_territory', 'BRAZIL', false),
         set_config('zarko.nls_date_format', 'DD/MM/YYYY', false),
         set_config('zarko.nls_numeric_characters', ',.', false)
$$;
