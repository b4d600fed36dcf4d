--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: ZARKO; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZARKO";


--
-- Name: ZARKO_FIS; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZARKO_FIS";


--
-- Name: ZARKO_MAT; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZARKO_MAT";


--
-- Name: ZARKO_PCP; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZARKO_PCP";


--
-- Name: ZARKO_PEC; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZARKO_PEC";


--
-- Name: orafce; Type: EXTENSION; Schema: -; Owner: -
--

CREATE EXTENSION IF NOT EXISTS orafce WITH SCHEMA public;


--
-- Name: EXTENSION orafce; Type: COMMENT; Schema: -; Owner: -
--

COMMENT ON EXTENSION orafce IS 'Functions and operators that emulate a subset of functions and packages from the Oracle RDBMS';


--
-- Name: sys_catalog; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA sys_catalog;


--
-- Name: sys_data; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA sys_data;


--
-- Name: pgcrypto; Type: EXTENSION; Schema: -; Owner: -
--

CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA sys_catalog;


--
-- Name: EXTENSION pgcrypto; Type: COMMENT; Schema: -; Owner: -
--

COMMENT ON EXTENSION pgcrypto IS 'cryptographic functions';


--
-- Name: PERMISSAO_EMPRESA(numeric); Type: FUNCTION; Schema: ZARKO; Owner: -
--

CREATE FUNCTION "ZARKO"."PERMISSAO_EMPRESA"(p_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO" p
                            WHERE p."USUARIO" = session_user AND p."CODIGO_EMPRESA" = p_empresa)
              THEN 1 ELSE 0 END
$$;


--
-- Name: PKG_ZARKO.GET_EMPRESA(); Type: FUNCTION; Schema: ZARKO; Owner: -
--

CREATE FUNCTION "ZARKO"."PKG_ZARKO.GET_EMPRESA"() RETURNS numeric
    LANGUAGE sql STABLE
    AS $$ SELECT nullif(current_setting('zarko.empresa', true), '')::numeric $$;


--
-- Name: PKG_ZARKO.SET_EMPRESA(numeric); Type: FUNCTION; Schema: ZARKO; Owner: -
--

CREATE FUNCTION "ZARKO"."PKG_ZARKO.SET_EMPRESA"(p_empresa numeric) RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('zarko.empresa', p_empresa::text, false) $$;


--
-- Name: SET_NLS_PARAMETERS(); Type: FUNCTION; Schema: ZARKO; Owner: -
--

CREATE FUNCTION "ZARKO"."SET_NLS_PARAMETERS"() RETURNS void
    LANGUAGE sql
    AS $$
  SELECT set_config('zarko.nls_language', 'BRAZILIAN PORTUGUESE', false),
         set_config('zarko.nls_territory', 'BRAZIL', false),
         set_config('zarko.nls_date_format', 'DD/MM/YYYY', false),
         set_config('zarko.nls_numeric_characters', ',.', false)
$$;


--
-- Name: answered_challenges(); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.answered_challenges() RETURNS bigint
    LANGUAGE sql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT coalesce(max(l.objid::text::bigint), 0) FROM pg_locks l
   WHERE l.locktype = 'advisory' AND l.pid = pg_backend_pid() AND l.classid = '211'::oid
     AND l.objsubid = 2 AND l.granted
$$;


--
-- Name: apply_session_settings(); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.apply_session_settings() RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
BEGIN
  PERFORM set_config(s.name, s.value, false) FROM sys_catalog.session_settings s;
END
$$;


--
-- Name: backend_start(); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.backend_start() RETURNS timestamp with time zone
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT s.backend_start FROM pg_stat_get_activity(pg_backend_pid()) s
$$;


--
-- Name: count_answered_challenge(bigint); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.count_answered_challenge(p_answered bigint) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
BEGIN
  PERFORM pg_advisory_lock_shared(211, (p_answered + 1)::integer);
  IF p_answered > 0 THEN
    PERFORM pg_advisory_unlock_shared(211, p_answered::integer);
  END IF;
END
$$;


--
-- Name: gate_text(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.gate_text(p_name text) RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT t.value FROM sys_catalog.gate_texts t WHERE t.name = p_name
$$;


--
-- Name: granted_verifier(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.granted_verifier(p_role text) RETURNS text
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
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


--
-- Name: local_transaction(); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.local_transaction() RETURNS bigint
    LANGUAGE sql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT split_part(l.virtualtransaction, '/', 2)::bigint FROM pg_locks l
   WHERE l.pid = pg_backend_pid() AND l.locktype = 'virtualxid' AND l.virtualxid = l.virtualtransaction
$$;


--
-- Name: mark_formula(bytea, text, text, integer, timestamp with time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.mark_formula(p_key bytea, p_what text, p_login text, p_pid integer, p_start timestamp with time zone) RETURNS text
    LANGUAGE sql STABLE
    AS $$
  SELECT pg_catalog.encode(sys_catalog.hmac(pg_catalog.convert_to(pg_catalog.concat_ws('|', p_what, p_login, p_pid,
           (extract(epoch FROM p_start) * 1000000)::bigint), 'UTF8'), p_key, 'sha256'), 'hex')
$$;


--
-- Name: ora_date_minus(timestamp without time zone, numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_date_minus(d timestamp without time zone, days numeric) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT d - round(days * 86400) * interval '1 second' $$;


--
-- Name: ora_date_plus(timestamp without time zone, numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_date_plus(d timestamp without time zone, days numeric) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT d + round(days * 86400) * interval '1 second' $$;


--
-- Name: ora_days_between(timestamp without time zone, timestamp without time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_days_between(a timestamp without time zone, b timestamp without time zone) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT trim_scale(extract(epoch FROM a - b) / 86400) $$;


--
-- Name: ora_minus_text(numeric, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_minus_text(n numeric, t text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT n - t::numeric $$;


--
-- Name: ora_operand(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_operand(t text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT t::numeric $$;


--
-- Name: ora_operand(timestamp without time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_operand(d timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT d $$;


--
-- Name: ora_plus_date(numeric, timestamp without time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_plus_date(days numeric, d timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT d + round(days * 86400) * interval '1 second' $$;


--
-- Name: ora_plus_text(numeric, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_plus_text(n numeric, t text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT n + t::numeric $$;


--
-- Name: ora_round(numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_round(n numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT round(n) $$;


--
-- Name: ora_round(timestamp without time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_round(d timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT oracle.round(d) $$;


--
-- Name: ora_round(numeric, numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_round(n numeric, places numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT round(n, trunc(places)::integer) $$;


--
-- Name: ora_round(timestamp without time zone, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_round(d timestamp without time zone, fmt text) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT oracle.round(d, fmt) $$;


--
-- Name: ora_text(double precision); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_text(v double precision) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT sys_catalog.ora_text(v::numeric) $$;


--
-- Name: ora_text(numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_text(v numeric) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT regexp_replace(trim_scale(v)::text, '^(-?)0[.]', '\1.') $$;


--
-- Name: ora_text(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_text(v text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT v $$;


--
-- Name: ora_text(timestamp without time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_text(v timestamp without time zone) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT to_char(v, 'YYYY-MM-DD HH24:MI:SS') $$;


--
-- Name: ora_text_minus(text, numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_text_minus(t text, n numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT t::numeric - n $$;


--
-- Name: ora_text_plus(text, numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_text_plus(t text, n numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT t::numeric + n $$;


--
-- Name: ora_texts_minus(text, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_texts_minus(a text, b text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT a::numeric - b::numeric $$;


--
-- Name: ora_texts_plus(text, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_texts_plus(a text, b text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT a::numeric + b::numeric $$;


--
-- Name: ora_trunc(numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_trunc(n numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT trunc(n) $$;


--
-- Name: ora_trunc(timestamp without time zone); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_trunc(d timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT date_trunc('day', d) $$;


--
-- Name: ora_trunc(numeric, numeric); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_trunc(n numeric, places numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT trunc(n, trunc(places)::integer) $$;


--
-- Name: ora_trunc(timestamp without time zone, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.ora_trunc(d timestamp without time zone, fmt text) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT oracle.trunc(d, fmt) $$;


--
-- Name: own_mark(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.own_mark(p_what text) RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT sys_catalog.session_mark(session_user, pg_backend_pid(), sys_catalog.backend_start(), p_what)
$$;


--
-- Name: refuse_role(text, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.refuse_role(p_role text, p_detail text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
BEGIN
  RAISE LOG 'role gate: refused SET ROLE % for login %', quote_ident(p_role), quote_ident(session_user);
  RAISE EXCEPTION USING ERRCODE = sys_catalog.gate_text('plant_error_state'), MESSAGE = sys_catalog.gate_text('role_password_refused'),
    DETAIL = coalesce(p_detail, '');
END
$$;


--
-- Name: require_role(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.require_role(p_role text) RETURNS boolean
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $_$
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
$_$;


--
-- Name: role_challenge(text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.role_challenge(p_role text) RETURNS text
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $_$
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
$_$;


--
-- Name: session_mark(text, integer, timestamp with time zone, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.session_mark(p_login text, p_pid integer, p_start timestamp with time zone, p_what text) RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
  SELECT sys_catalog.mark_formula(k.key, p_what, p_login, p_pid, p_start) FROM sys_catalog.gate_key k
$$;


--
-- Name: set_role(text, text); Type: FUNCTION; Schema: sys_catalog; Owner: -
--

CREATE FUNCTION sys_catalog.set_role(p_role text, p_proof text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $_$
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
$_$;


--
-- Name: +; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.+ (
    FUNCTION = numeric_add,
    LEFTARG = numeric,
    RIGHTARG = numeric
);


--
-- Name: +; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.+ (
    FUNCTION = sys_catalog.ora_plus_text,
    LEFTARG = numeric,
    RIGHTARG = text
);


--
-- Name: +; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.+ (
    FUNCTION = sys_catalog.ora_plus_date,
    LEFTARG = numeric,
    RIGHTARG = timestamp without time zone
);


--
-- Name: +; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.+ (
    FUNCTION = sys_catalog.ora_text_plus,
    LEFTARG = text,
    RIGHTARG = numeric
);


--
-- Name: +; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.+ (
    FUNCTION = sys_catalog.ora_texts_plus,
    LEFTARG = text,
    RIGHTARG = text
);


--
-- Name: +; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.+ (
    FUNCTION = sys_catalog.ora_date_plus,
    LEFTARG = timestamp without time zone,
    RIGHTARG = numeric
);


--
-- Name: -; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.- (
    FUNCTION = numeric_sub,
    LEFTARG = numeric,
    RIGHTARG = numeric
);


--
-- Name: -; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.- (
    FUNCTION = sys_catalog.ora_minus_text,
    LEFTARG = numeric,
    RIGHTARG = text
);


--
-- Name: -; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.- (
    FUNCTION = sys_catalog.ora_text_minus,
    LEFTARG = text,
    RIGHTARG = numeric
);


--
-- Name: -; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.- (
    FUNCTION = sys_catalog.ora_texts_minus,
    LEFTARG = text,
    RIGHTARG = text
);


--
-- Name: -; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.- (
    FUNCTION = sys_catalog.ora_date_minus,
    LEFTARG = timestamp without time zone,
    RIGHTARG = numeric
);


--
-- Name: -; Type: OPERATOR; Schema: sys_catalog; Owner: -
--

CREATE OPERATOR sys_catalog.- (
    FUNCTION = sys_catalog.ora_days_between,
    LEFTARG = timestamp without time zone,
    RIGHTARG = timestamp without time zone
);


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: ZARKO.PERMISSAO_EMPRESA_USUARIO; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO" (
    "USUARIO" character varying(30) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0) NOT NULL
);


--
-- Name: PERMISSAO_EMPRESA_USUARIO; Type: VIEW; Schema: ZARKO; Owner: -
--

CREATE VIEW "ZARKO"."PERMISSAO_EMPRESA_USUARIO" AS
 SELECT "ZARKO.PERMISSAO_EMPRESA_USUARIO"."USUARIO",
    "ZARKO.PERMISSAO_EMPRESA_USUARIO"."CODIGO_EMPRESA"
   FROM sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_FIS.EMPRESA; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_FIS.EMPRESA" (
    "CODIGO_EMPRESA" numeric(4,0) NOT NULL,
    "RAZAO_SOCIAL" character varying(60),
    "SIF" character varying(20),
    "CIDADE" character varying(60),
    "UF" character varying(2),
    "LOGOTIPO" bytea
);


--
-- Name: EMPRESA; Type: VIEW; Schema: ZARKO_FIS; Owner: -
--

CREATE VIEW "ZARKO_FIS"."EMPRESA" AS
 SELECT "ZARKO_FIS.EMPRESA"."CODIGO_EMPRESA",
    "ZARKO_FIS.EMPRESA"."RAZAO_SOCIAL",
    "ZARKO_FIS.EMPRESA"."SIF",
    "ZARKO_FIS.EMPRESA"."CIDADE",
    "ZARKO_FIS.EMPRESA"."UF",
    "ZARKO_FIS.EMPRESA"."LOGOTIPO"
   FROM sys_data."ZARKO_FIS.EMPRESA"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_MAT.CAMARA; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_MAT.CAMARA" (
    "ID_CAMARA" numeric(10,0) NOT NULL,
    "NUMERO_CAMARA" numeric(4,0) NOT NULL,
    "DESCRICAO" character varying(40)
);


--
-- Name: CAMARA; Type: VIEW; Schema: ZARKO_MAT; Owner: -
--

CREATE VIEW "ZARKO_MAT"."CAMARA" AS
 SELECT "ZARKO_MAT.CAMARA"."ID_CAMARA",
    "ZARKO_MAT.CAMARA"."NUMERO_CAMARA",
    "ZARKO_MAT.CAMARA"."DESCRICAO"
   FROM sys_data."ZARKO_MAT.CAMARA"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PCP.LINHA_PRODUCAO; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PCP.LINHA_PRODUCAO" (
    "ID_LINHA_PRODUCAO" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0) NOT NULL,
    "DESCRICAO" character varying(30) NOT NULL,
    "SIF" character varying(20),
    "LOCAL_PRODUCAO" character varying(100),
    "ATIVA" numeric(1,0) NOT NULL,
    "TIPO_PROCESSO" character varying(1)
);


--
-- Name: LINHA_PRODUCAO; Type: VIEW; Schema: ZARKO_PCP; Owner: -
--

CREATE VIEW "ZARKO_PCP"."LINHA_PRODUCAO" AS
 SELECT "ZARKO_PCP.LINHA_PRODUCAO"."ID_LINHA_PRODUCAO",
    "ZARKO_PCP.LINHA_PRODUCAO"."CODIGO_EMPRESA",
    "ZARKO_PCP.LINHA_PRODUCAO"."DESCRICAO",
    "ZARKO_PCP.LINHA_PRODUCAO"."SIF",
    "ZARKO_PCP.LINHA_PRODUCAO"."LOCAL_PRODUCAO",
    "ZARKO_PCP.LINHA_PRODUCAO"."ATIVA",
    "ZARKO_PCP.LINHA_PRODUCAO"."TIPO_PROCESSO"
   FROM sys_data."ZARKO_PCP.LINHA_PRODUCAO"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PEC.DESTINO_ABATE; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PEC.DESTINO_ABATE" (
    "ID_DESTINO_ABATE" numeric(10,0) NOT NULL,
    "SIGLA" character varying(4) NOT NULL,
    "DESCRICAO" character varying(40),
    "MERCADO_INTERNO" numeric(1,0) NOT NULL
);


--
-- Name: DESTINO_ABATE; Type: VIEW; Schema: ZARKO_PEC; Owner: -
--

CREATE VIEW "ZARKO_PEC"."DESTINO_ABATE" AS
 SELECT "ZARKO_PEC.DESTINO_ABATE"."ID_DESTINO_ABATE",
    "ZARKO_PEC.DESTINO_ABATE"."SIGLA",
    "ZARKO_PEC.DESTINO_ABATE"."DESCRICAO",
    "ZARKO_PEC.DESTINO_ABATE"."MERCADO_INTERNO"
   FROM sys_data."ZARKO_PEC.DESTINO_ABATE"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA" (
    "ID_HISTORICO_ABERTURA_CAMARA" numeric(12,0) NOT NULL,
    "ID_CAMARA" numeric(10,0) NOT NULL,
    "ID_LINHA_PRODUCAO" numeric(10,0) NOT NULL,
    "DATA_ABATE" timestamp(0) without time zone NOT NULL
);


--
-- Name: HISTORICO_ABERTURA_CAMARA; Type: VIEW; Schema: ZARKO_PEC; Owner: -
--

CREATE VIEW "ZARKO_PEC"."HISTORICO_ABERTURA_CAMARA" AS
 SELECT "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"."ID_HISTORICO_ABERTURA_CAMARA",
    "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"."ID_CAMARA",
    "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"."ID_LINHA_PRODUCAO",
    "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"."DATA_ABATE"
   FROM sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM" (
    "ID_HISTORICO_ABERTURA_CAMARA_ITEM" numeric(12,0) NOT NULL,
    "ID_HISTORICO_ABERTURA_CAMARA" numeric(12,0) NOT NULL,
    "ID_REGISTRO_ABATE" numeric(12,0) NOT NULL,
    "BANDA" numeric(1,0) NOT NULL,
    CONSTRAINT "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM_BANDA_check" CHECK (("BANDA" = ANY (ARRAY[(1)::numeric, (2)::numeric])))
);


--
-- Name: HISTORICO_ABERTURA_CAMARA_ITEM; Type: VIEW; Schema: ZARKO_PEC; Owner: -
--

CREATE VIEW "ZARKO_PEC"."HISTORICO_ABERTURA_CAMARA_ITEM" AS
 SELECT "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"."ID_HISTORICO_ABERTURA_CAMARA_ITEM",
    "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"."ID_HISTORICO_ABERTURA_CAMARA",
    "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"."ID_REGISTRO_ABATE",
    "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"."BANDA"
   FROM sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PEC.HISTORICO_ANOMALIA; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PEC.HISTORICO_ANOMALIA" (
    "ID_HISTORICO_ANOMALIA" numeric(12,0) NOT NULL,
    "ID_REGISTRO_ABATE" numeric(12,0) NOT NULL,
    "MOTIVO_DESCLASSIFICACAO" character varying(10) NOT NULL
);


--
-- Name: HISTORICO_ANOMALIA; Type: VIEW; Schema: ZARKO_PEC; Owner: -
--

CREATE VIEW "ZARKO_PEC"."HISTORICO_ANOMALIA" AS
 SELECT "ZARKO_PEC.HISTORICO_ANOMALIA"."ID_HISTORICO_ANOMALIA",
    "ZARKO_PEC.HISTORICO_ANOMALIA"."ID_REGISTRO_ABATE",
    "ZARKO_PEC.HISTORICO_ANOMALIA"."MOTIVO_DESCLASSIFICACAO"
   FROM sys_data."ZARKO_PEC.HISTORICO_ANOMALIA"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PEC.LOTE_ABATE; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PEC.LOTE_ABATE" (
    "ID_LOTE_ABATE" numeric(10,0) NOT NULL,
    "NUMERO_LOTE" numeric(6,0),
    "ID_DESTINO_ABATE" numeric(10,0)
);


--
-- Name: LOTE_ABATE; Type: VIEW; Schema: ZARKO_PEC; Owner: -
--

CREATE VIEW "ZARKO_PEC"."LOTE_ABATE" AS
 SELECT "ZARKO_PEC.LOTE_ABATE"."ID_LOTE_ABATE",
    "ZARKO_PEC.LOTE_ABATE"."NUMERO_LOTE",
    "ZARKO_PEC.LOTE_ABATE"."ID_DESTINO_ABATE"
   FROM sys_data."ZARKO_PEC.LOTE_ABATE"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: ZARKO_PEC.REGISTRO_ABATE; Type: TABLE; Schema: sys_data; Owner: -
--

CREATE TABLE sys_data."ZARKO_PEC.REGISTRO_ABATE" (
    "ID_REGISTRO_ABATE" numeric(12,0) NOT NULL,
    "ID_LOTE_ABATE" numeric(10,0) NOT NULL,
    "SEQUENCIAL" numeric(6,0),
    "PROCEDENCIA_PH" numeric(10,0),
    "PROCEDENCIA_PH_B" numeric(10,0),
    "PROCEDENCIA_CLASSFINAL" numeric(10,0)
);


--
-- Name: REGISTRO_ABATE; Type: VIEW; Schema: ZARKO_PEC; Owner: -
--

CREATE VIEW "ZARKO_PEC"."REGISTRO_ABATE" AS
 SELECT "ZARKO_PEC.REGISTRO_ABATE"."ID_REGISTRO_ABATE",
    "ZARKO_PEC.REGISTRO_ABATE"."ID_LOTE_ABATE",
    "ZARKO_PEC.REGISTRO_ABATE"."SEQUENCIAL",
    "ZARKO_PEC.REGISTRO_ABATE"."PROCEDENCIA_PH",
    "ZARKO_PEC.REGISTRO_ABATE"."PROCEDENCIA_PH_B",
    "ZARKO_PEC.REGISTRO_ABATE"."PROCEDENCIA_CLASSFINAL"
   FROM sys_data."ZARKO_PEC.REGISTRO_ABATE"
  WHERE ( SELECT sys_catalog.require_role('ZARKO_USER'::text) AS require_role);


--
-- Name: gate_key; Type: TABLE; Schema: sys_catalog; Owner: -
--

CREATE TABLE sys_catalog.gate_key (
    single boolean DEFAULT true NOT NULL,
    key bytea NOT NULL,
    CONSTRAINT gate_key_single_check CHECK (single)
);


--
-- Name: gate_texts; Type: TABLE; Schema: sys_catalog; Owner: -
--

CREATE TABLE sys_catalog.gate_texts (
    name text NOT NULL,
    value text NOT NULL
);


--
-- Name: gated_views; Type: TABLE; Schema: sys_catalog; Owner: -
--

CREATE TABLE sys_catalog.gated_views (
    schema_name text NOT NULL,
    view_name text NOT NULL,
    role text NOT NULL
);


--
-- Name: role_grants; Type: TABLE; Schema: sys_catalog; Owner: -
--

CREATE TABLE sys_catalog.role_grants (
    role text NOT NULL,
    grantee text NOT NULL
);


--
-- Name: roles; Type: TABLE; Schema: sys_catalog; Owner: -
--

CREATE TABLE sys_catalog.roles (
    name text NOT NULL,
    verifier text NOT NULL
);


--
-- Name: session_settings; Type: TABLE; Schema: sys_catalog; Owner: -
--

CREATE TABLE sys_catalog.session_settings (
    name text NOT NULL,
    value text NOT NULL,
    CONSTRAINT session_settings_name_check CHECK ((name ~ '^(enable_[a-z_]+|jit|random_page_cost)$'::text))
);


--
-- Data for Name: gate_key; Type: TABLE DATA; Schema: sys_catalog; Owner: -
--

COPY sys_catalog.gate_key (single, key) FROM stdin;
t	\\x8e87799bccc6a3b93a5bc88b687f9f5bd23247406ad30597c9d73ffd63287ad4
\.


--
-- Data for Name: gate_texts; Type: TABLE DATA; Schema: sys_catalog; Owner: -
--

COPY sys_catalog.gate_texts (name, value) FROM stdin;
plant_error_state	OR000
role_not_granted	ORA-01924: role '%s' not granted or does not exist
role_password_refused	ORA-01979: missing or invalid password for role
table_does_not_exist	ORA-00942: table or view does not exist
no_challenge_open	no challenge open in this server session
no_role_enabled	no role enabled in this server session
\.


--
-- Data for Name: gated_views; Type: TABLE DATA; Schema: sys_catalog; Owner: -
--

COPY sys_catalog.gated_views (schema_name, view_name, role) FROM stdin;
ZARKO_FIS	EMPRESA	ZARKO_USER
ZARKO_PCP	LINHA_PRODUCAO	ZARKO_USER
ZARKO_MAT	CAMARA	ZARKO_USER
ZARKO_PEC	DESTINO_ABATE	ZARKO_USER
ZARKO_PEC	LOTE_ABATE	ZARKO_USER
ZARKO_PEC	REGISTRO_ABATE	ZARKO_USER
ZARKO_PEC	HISTORICO_ABERTURA_CAMARA	ZARKO_USER
ZARKO_PEC	HISTORICO_ABERTURA_CAMARA_ITEM	ZARKO_USER
ZARKO_PEC	HISTORICO_ANOMALIA	ZARKO_USER
ZARKO	PERMISSAO_EMPRESA_USUARIO	ZARKO_USER
\.


--
-- Data for Name: role_grants; Type: TABLE DATA; Schema: sys_catalog; Owner: -
--

COPY sys_catalog.role_grants (role, grantee) FROM stdin;
ZARKO_USER	UPGRADE_V1
\.


--
-- Data for Name: roles; Type: TABLE DATA; Schema: sys_catalog; Owner: -
--

COPY sys_catalog.roles (name, verifier) FROM stdin;
ZARKO_USER	argon2id$2$67108864$652a7746f16abc40bc633de9f84aa3b0$d7e67b9bf219dd853887369ff081d04fd1e231bc407a0e45ecda8ff55286a501
\.


--
-- Data for Name: session_settings; Type: TABLE DATA; Schema: sys_catalog; Owner: -
--

COPY sys_catalog.session_settings (name, value) FROM stdin;
jit	off
random_page_cost	1.1
\.


--
-- Data for Name: ZARKO.PERMISSAO_EMPRESA_USUARIO; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO" ("USUARIO", "CODIGO_EMPRESA") FROM stdin;
UPGRADE_V1	1
UPGRADE_V1	2
\.


--
-- Data for Name: ZARKO_FIS.EMPRESA; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_FIS.EMPRESA" ("CODIGO_EMPRESA", "RAZAO_SOCIAL", "SIF", "CIDADE", "UF", "LOGOTIPO") FROM stdin;
1	ZARKO ALIMENTOS S.A.	1940	Campo Grande	MS	\\x424db64300000000000036000000280000007800000030000000010018000000000080430000610f0000610f000000000000000000001a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8beaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f41a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b1a1a8b
2	ZARKO ALIMENTOS S.A. - FILIAL	2503	Três Lagoas	MS	\\x424db64300000000000036000000280000007800000030000000010018000000000080430000610f0000610f000000000000000000008b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1aeaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f4eaf1f48b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a8b4f1a
\.


--
-- Data for Name: ZARKO_MAT.CAMARA; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_MAT.CAMARA" ("ID_CAMARA", "NUMERO_CAMARA", "DESCRICAO") FROM stdin;
101	1	CAMARA DE MATURACAO 01
102	2	CAMARA DE MATURACAO 02
\.


--
-- Data for Name: ZARKO_PCP.LINHA_PRODUCAO; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PCP.LINHA_PRODUCAO" ("ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "SIF", "LOCAL_PRODUCAO", "ATIVA", "TIPO_PROCESSO") FROM stdin;
1	1	ABATE BOVINOS	1940	Unidade Campo Grande	1	M
2	1	ABATE NOVILHAS	\N	Unidade Campo Grande - Anexo	1	M
3	1	DESOSSA BOVINOS	1940	Unidade Campo Grande	1	D
4	1	ABATE LINHA ANTIGA	1940	\N	0	M
5	2	ABATE BOVINOS FILIAL	2503	\N	1	M
6	2	MIUDOS	2503	\N	1	C
\.


--
-- Data for Name: ZARKO_PEC.DESTINO_ABATE; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PEC.DESTINO_ABATE" ("ID_DESTINO_ABATE", "SIGLA", "DESCRICAO", "MERCADO_INTERNO") FROM stdin;
1	UE	UNIAO EUROPEIA	0
2	CHN	CHINA	0
3	RUS	RUSSIA	0
4	HL	COTA HILTON	0
5	EUA	ESTADOS UNIDOS	0
6	MI	MERCADO INTERNO	1
7	ARAB	ARABIA SAUDITA	0
8	CHL	CHILE	0
9	MIC	MERCADO INTERNO CONGELADO	1
\.


--
-- Data for Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA" ("ID_HISTORICO_ABERTURA_CAMARA", "ID_CAMARA", "ID_LINHA_PRODUCAO", "DATA_ABATE") FROM stdin;
1	101	1	2026-11-30 00:00:00
2	102	1	2026-11-30 00:00:00
3	101	2	2026-11-30 00:00:00
4	102	2	2026-11-30 00:00:00
5	102	5	2026-11-30 00:00:00
6	101	5	2026-11-30 00:00:00
7	101	1	2026-12-01 00:00:00
8	102	1	2026-12-01 00:00:00
9	101	2	2026-12-01 00:00:00
10	102	2	2026-12-01 00:00:00
11	101	5	2026-12-01 00:00:00
12	102	5	2026-12-01 00:00:00
\.


--
-- Data for Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM" ("ID_HISTORICO_ABERTURA_CAMARA_ITEM", "ID_HISTORICO_ABERTURA_CAMARA", "ID_REGISTRO_ABATE", "BANDA") FROM stdin;
1	1	1	1
2	1	1	2
3	1	2	1
4	1	2	2
5	2	3	1
6	2	3	2
7	2	4	1
8	2	4	2
9	2	5	1
10	1	5	2
11	3	6	1
12	3	6	2
13	3	7	1
14	3	7	2
15	3	8	1
16	3	8	2
17	4	9	1
18	4	9	2
19	5	10	1
20	5	10	2
21	5	11	1
22	5	11	2
23	5	12	1
24	5	12	2
25	6	13	1
26	6	13	2
27	7	14	1
28	7	14	2
29	8	15	1
30	8	15	2
31	8	16	1
32	8	16	2
33	8	17	1
34	8	17	2
35	9	18	1
36	9	18	2
37	9	19	1
38	9	19	2
39	10	20	1
40	10	20	2
41	10	21	1
42	10	21	2
43	11	22	1
44	11	22	2
45	11	23	1
46	11	23	2
\.


--
-- Data for Name: ZARKO_PEC.HISTORICO_ANOMALIA; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PEC.HISTORICO_ANOMALIA" ("ID_HISTORICO_ANOMALIA", "ID_REGISTRO_ABATE", "MOTIVO_DESCLASSIFICACAO") FROM stdin;
1	6	MAT-NC
\.


--
-- Data for Name: ZARKO_PEC.LOTE_ABATE; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PEC.LOTE_ABATE" ("ID_LOTE_ABATE", "NUMERO_LOTE", "ID_DESTINO_ABATE") FROM stdin;
1	1	6
2	2	5
3	3	7
4	1	6
5	2	5
6	3	1
7	1	6
8	2	7
9	3	8
10	1	2
11	2	9
12	3	1
13	1	6
14	2	6
15	3	8
16	1	2
17	2	9
18	3	6
\.


--
-- Data for Name: ZARKO_PEC.REGISTRO_ABATE; Type: TABLE DATA; Schema: sys_data; Owner: -
--

COPY sys_data."ZARKO_PEC.REGISTRO_ABATE" ("ID_REGISTRO_ABATE", "ID_LOTE_ABATE", "SEQUENCIAL", "PROCEDENCIA_PH", "PROCEDENCIA_PH_B", "PROCEDENCIA_CLASSFINAL") FROM stdin;
1	2	1	\N	\N	\N
2	1	2	5	\N	9
3	1	3	\N	\N	\N
4	2	4	\N	\N	\N
5	3	5	\N	\N	\N
6	5	1	\N	6	\N
7	5	2	\N	\N	\N
8	6	3	1	\N	6
9	5	4	\N	\N	\N
10	9	1	\N	\N	3
11	8	2	6	\N	6
12	9	3	\N	6	6
13	9	4	\N	\N	\N
14	10	1	\N	\N	\N
15	11	2	6	\N	\N
16	12	3	\N	\N	\N
17	12	4	\N	\N	6
18	15	1	\N	\N	\N
19	14	2	\N	\N	4
20	14	3	\N	\N	\N
21	14	4	\N	\N	\N
22	18	1	6	\N	4
23	17	2	\N	\N	\N
\.


--
-- Data for Name: utl_file_dir; Type: TABLE DATA; Schema: utl_file; Owner: -
--

COPY utl_file.utl_file_dir (dir, dirname) FROM stdin;
\.


--
-- Name: gate_key gate_key_pkey; Type: CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.gate_key
    ADD CONSTRAINT gate_key_pkey PRIMARY KEY (single);


--
-- Name: gate_texts gate_texts_pkey; Type: CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.gate_texts
    ADD CONSTRAINT gate_texts_pkey PRIMARY KEY (name);


--
-- Name: gated_views gated_views_pkey; Type: CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.gated_views
    ADD CONSTRAINT gated_views_pkey PRIMARY KEY (schema_name, view_name);


--
-- Name: role_grants role_grants_pkey; Type: CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.role_grants
    ADD CONSTRAINT role_grants_pkey PRIMARY KEY (role, grantee);


--
-- Name: roles roles_pkey; Type: CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.roles
    ADD CONSTRAINT roles_pkey PRIMARY KEY (name);


--
-- Name: session_settings session_settings_pkey; Type: CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.session_settings
    ADD CONSTRAINT session_settings_pkey PRIMARY KEY (name);


--
-- Name: ZARKO_FIS.EMPRESA ZARKO_FIS_EMPRESA_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_FIS.EMPRESA"
    ADD CONSTRAINT "ZARKO_FIS_EMPRESA_PK" PRIMARY KEY ("CODIGO_EMPRESA");


--
-- Name: ZARKO_MAT.CAMARA ZARKO_MAT_CAMARA_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_MAT.CAMARA"
    ADD CONSTRAINT "ZARKO_MAT_CAMARA_PK" PRIMARY KEY ("ID_CAMARA");


--
-- Name: ZARKO_PCP.LINHA_PRODUCAO ZARKO_PCP_LINHA_PRODUCAO_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PCP.LINHA_PRODUCAO"
    ADD CONSTRAINT "ZARKO_PCP_LINHA_PRODUCAO_PK" PRIMARY KEY ("ID_LINHA_PRODUCAO");


--
-- Name: ZARKO_PEC.DESTINO_ABATE ZARKO_PEC_DESTINO_ABATE_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.DESTINO_ABATE"
    ADD CONSTRAINT "ZARKO_PEC_DESTINO_ABATE_PK" PRIMARY KEY ("ID_DESTINO_ABATE");


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_ITEM_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_ITEM_PK" PRIMARY KEY ("ID_HISTORICO_ABERTURA_CAMARA_ITEM");


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_PK" PRIMARY KEY ("ID_HISTORICO_ABERTURA_CAMARA");


--
-- Name: ZARKO_PEC.HISTORICO_ANOMALIA ZARKO_PEC_HISTORICO_ANOMALIA_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ANOMALIA"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ANOMALIA_PK" PRIMARY KEY ("ID_HISTORICO_ANOMALIA");


--
-- Name: ZARKO_PEC.LOTE_ABATE ZARKO_PEC_LOTE_ABATE_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.LOTE_ABATE"
    ADD CONSTRAINT "ZARKO_PEC_LOTE_ABATE_PK" PRIMARY KEY ("ID_LOTE_ABATE");


--
-- Name: ZARKO_PEC.REGISTRO_ABATE ZARKO_PEC_REGISTRO_ABATE_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.REGISTRO_ABATE"
    ADD CONSTRAINT "ZARKO_PEC_REGISTRO_ABATE_PK" PRIMARY KEY ("ID_REGISTRO_ABATE");


--
-- Name: ZARKO.PERMISSAO_EMPRESA_USUARIO ZARKO_PERMISSAO_EMPRESA_USUARIO_PK; Type: CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO"
    ADD CONSTRAINT "ZARKO_PERMISSAO_EMPRESA_USUARIO_PK" PRIMARY KEY ("USUARIO", "CODIGO_EMPRESA");


--
-- Name: IX_ANOMALIA_REGISTRO_MOTIVO; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_ANOMALIA_REGISTRO_MOTIVO" ON sys_data."ZARKO_PEC.HISTORICO_ANOMALIA" USING btree ("ID_REGISTRO_ABATE", "MOTIVO_DESCLASSIFICACAO");


--
-- Name: IX_HACI_ABERTURA_BANDA_REGISTRO; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_HACI_ABERTURA_BANDA_REGISTRO" ON sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM" USING btree ("ID_HISTORICO_ABERTURA_CAMARA", "BANDA", "ID_REGISTRO_ABATE");


--
-- Name: IX_HACI_REGISTRO; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_HACI_REGISTRO" ON sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM" USING btree ("ID_REGISTRO_ABATE");


--
-- Name: IX_HAC_CAMARA; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_HAC_CAMARA" ON sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA" USING btree ("ID_CAMARA");


--
-- Name: IX_HAC_LINHA_DATA_CAMARA; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_HAC_LINHA_DATA_CAMARA" ON sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA" USING btree ("ID_LINHA_PRODUCAO", "DATA_ABATE", "ID_CAMARA");


--
-- Name: IX_LINHA_PRODUCAO_EMPRESA; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_LINHA_PRODUCAO_EMPRESA" ON sys_data."ZARKO_PCP.LINHA_PRODUCAO" USING btree ("CODIGO_EMPRESA");


--
-- Name: IX_LOTE_ABATE_DESTINO; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_LOTE_ABATE_DESTINO" ON sys_data."ZARKO_PEC.LOTE_ABATE" USING btree ("ID_DESTINO_ABATE");


--
-- Name: IX_LOTE_ABATE_ID_DESTINO; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_LOTE_ABATE_ID_DESTINO" ON sys_data."ZARKO_PEC.LOTE_ABATE" USING btree ("ID_LOTE_ABATE", "ID_DESTINO_ABATE");


--
-- Name: IX_PERMISSAO_EMPRESA; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_PERMISSAO_EMPRESA" ON sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO" USING btree ("CODIGO_EMPRESA");


--
-- Name: IX_REGISTRO_ABATE_DESTINOS; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_REGISTRO_ABATE_DESTINOS" ON sys_data."ZARKO_PEC.REGISTRO_ABATE" USING btree ("ID_REGISTRO_ABATE", "ID_LOTE_ABATE", "PROCEDENCIA_PH", "PROCEDENCIA_PH_B", "PROCEDENCIA_CLASSFINAL");


--
-- Name: IX_REGISTRO_ABATE_LOTE; Type: INDEX; Schema: sys_data; Owner: -
--

CREATE INDEX "IX_REGISTRO_ABATE_LOTE" ON sys_data."ZARKO_PEC.REGISTRO_ABATE" USING btree ("ID_LOTE_ABATE");


--
-- Name: role_grants role_grants_role_fkey; Type: FK CONSTRAINT; Schema: sys_catalog; Owner: -
--

ALTER TABLE ONLY sys_catalog.role_grants
    ADD CONSTRAINT role_grants_role_fkey FOREIGN KEY (role) REFERENCES sys_catalog.roles(name);


--
-- Name: ZARKO_PCP.LINHA_PRODUCAO ZARKO_PCP_LINHA_PRODUCAO_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PCP.LINHA_PRODUCAO"
    ADD CONSTRAINT "ZARKO_PCP_LINHA_PRODUCAO_FK1" FOREIGN KEY ("CODIGO_EMPRESA") REFERENCES sys_data."ZARKO_FIS.EMPRESA"("CODIGO_EMPRESA");


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_FK1" FOREIGN KEY ("ID_CAMARA") REFERENCES sys_data."ZARKO_MAT.CAMARA"("ID_CAMARA");


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_FK2; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_FK2" FOREIGN KEY ("ID_LINHA_PRODUCAO") REFERENCES sys_data."ZARKO_PCP.LINHA_PRODUCAO"("ID_LINHA_PRODUCAO");


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_ITEM_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_ITEM_FK1" FOREIGN KEY ("ID_HISTORICO_ABERTURA_CAMARA") REFERENCES sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"("ID_HISTORICO_ABERTURA_CAMARA");


--
-- Name: ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_ITEM_FK2; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ABERTURA_CAMARA_ITEM_FK2" FOREIGN KEY ("ID_REGISTRO_ABATE") REFERENCES sys_data."ZARKO_PEC.REGISTRO_ABATE"("ID_REGISTRO_ABATE");


--
-- Name: ZARKO_PEC.HISTORICO_ANOMALIA ZARKO_PEC_HISTORICO_ANOMALIA_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.HISTORICO_ANOMALIA"
    ADD CONSTRAINT "ZARKO_PEC_HISTORICO_ANOMALIA_FK1" FOREIGN KEY ("ID_REGISTRO_ABATE") REFERENCES sys_data."ZARKO_PEC.REGISTRO_ABATE"("ID_REGISTRO_ABATE");


--
-- Name: ZARKO_PEC.LOTE_ABATE ZARKO_PEC_LOTE_ABATE_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.LOTE_ABATE"
    ADD CONSTRAINT "ZARKO_PEC_LOTE_ABATE_FK1" FOREIGN KEY ("ID_DESTINO_ABATE") REFERENCES sys_data."ZARKO_PEC.DESTINO_ABATE"("ID_DESTINO_ABATE");


--
-- Name: ZARKO_PEC.REGISTRO_ABATE ZARKO_PEC_REGISTRO_ABATE_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO_PEC.REGISTRO_ABATE"
    ADD CONSTRAINT "ZARKO_PEC_REGISTRO_ABATE_FK1" FOREIGN KEY ("ID_LOTE_ABATE") REFERENCES sys_data."ZARKO_PEC.LOTE_ABATE"("ID_LOTE_ABATE");


--
-- Name: ZARKO.PERMISSAO_EMPRESA_USUARIO ZARKO_PERMISSAO_EMPRESA_USUARIO_FK1; Type: FK CONSTRAINT; Schema: sys_data; Owner: -
--

ALTER TABLE ONLY sys_data."ZARKO.PERMISSAO_EMPRESA_USUARIO"
    ADD CONSTRAINT "ZARKO_PERMISSAO_EMPRESA_USUARIO_FK1" FOREIGN KEY ("CODIGO_EMPRESA") REFERENCES sys_data."ZARKO_FIS.EMPRESA"("CODIGO_EMPRESA");


--
-- Name: SCHEMA "ZARKO"; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA "ZARKO" TO "UPGRADE_V1";


--
-- Name: SCHEMA "ZARKO_FIS"; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA "ZARKO_FIS" TO "UPGRADE_V1";


--
-- Name: SCHEMA "ZARKO_MAT"; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA "ZARKO_MAT" TO "UPGRADE_V1";


--
-- Name: SCHEMA "ZARKO_PCP"; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA "ZARKO_PCP" TO "UPGRADE_V1";


--
-- Name: SCHEMA "ZARKO_PEC"; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA "ZARKO_PEC" TO "UPGRADE_V1";


--
-- Name: SCHEMA sys_catalog; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA sys_catalog TO PUBLIC;


--
-- Name: FUNCTION _signal(name text, message text); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert._signal(name text, message text) FROM PUBLIC;


--
-- Name: FUNCTION register(name text); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.register(name text) FROM PUBLIC;


--
-- Name: FUNCTION remove(name text); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.remove(name text) FROM PUBLIC;


--
-- Name: FUNCTION removeall(); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.removeall() FROM PUBLIC;


--
-- Name: FUNCTION set_defaults(sensitivity double precision); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.set_defaults(sensitivity double precision) FROM PUBLIC;


--
-- Name: FUNCTION signal(_event text, _message text); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.signal(_event text, _message text) FROM PUBLIC;


--
-- Name: FUNCTION waitany(OUT name text, OUT message text, OUT status integer, timeout double precision); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.waitany(OUT name text, OUT message text, OUT status integer, timeout double precision) FROM PUBLIC;


--
-- Name: FUNCTION waitone(name text, OUT message text, OUT status integer, timeout double precision); Type: ACL; Schema: dbms_alert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_alert.waitone(name text, OUT message text, OUT status integer, timeout double precision) FROM PUBLIC;


--
-- Name: FUNCTION enquote_literal(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.enquote_literal(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION enquote_name(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.enquote_name(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION enquote_name(str character varying, loweralize boolean); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.enquote_name(str character varying, loweralize boolean) FROM PUBLIC;


--
-- Name: FUNCTION noop(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.noop(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION object_name(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.object_name(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION qualified_sql_name(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.qualified_sql_name(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION schema_name(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.schema_name(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION simple_sql_name(str character varying); Type: ACL; Schema: dbms_assert; Owner: -
--

REVOKE ALL ON FUNCTION dbms_assert.simple_sql_name(str character varying) FROM PUBLIC;


--
-- Name: FUNCTION disable(); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.disable() FROM PUBLIC;


--
-- Name: FUNCTION enable(); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.enable() FROM PUBLIC;


--
-- Name: FUNCTION enable(buffer_size integer); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.enable(buffer_size integer) FROM PUBLIC;


--
-- Name: FUNCTION get_line(OUT line text, OUT status integer); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.get_line(OUT line text, OUT status integer) FROM PUBLIC;


--
-- Name: FUNCTION get_lines(OUT lines text[], INOUT numlines integer); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.get_lines(OUT lines text[], INOUT numlines integer) FROM PUBLIC;


--
-- Name: FUNCTION new_line(); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.new_line() FROM PUBLIC;


--
-- Name: FUNCTION put(a text); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.put(a text) FROM PUBLIC;


--
-- Name: FUNCTION put_line(a text); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.put_line(a text) FROM PUBLIC;


--
-- Name: FUNCTION serveroutput(boolean); Type: ACL; Schema: dbms_output; Owner: -
--

REVOKE ALL ON FUNCTION dbms_output.serveroutput(boolean) FROM PUBLIC;


--
-- Name: FUNCTION __list_pipes(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.__list_pipes() FROM PUBLIC;


--
-- Name: FUNCTION create_pipe(text); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.create_pipe(text) FROM PUBLIC;


--
-- Name: FUNCTION create_pipe(text, integer); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.create_pipe(text, integer) FROM PUBLIC;


--
-- Name: FUNCTION create_pipe(text, integer, boolean); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.create_pipe(text, integer, boolean) FROM PUBLIC;


--
-- Name: FUNCTION next_item_type(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.next_item_type() FROM PUBLIC;


--
-- Name: FUNCTION pack_message(bytea); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(bytea) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(date); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(date) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(integer); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(integer) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(bigint); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(numeric); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(numeric) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(record); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(record) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(text); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(text) FROM PUBLIC;


--
-- Name: FUNCTION pack_message(timestamp with time zone); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.pack_message(timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION purge(text); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.purge(text) FROM PUBLIC;


--
-- Name: FUNCTION receive_message(text); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.receive_message(text) FROM PUBLIC;


--
-- Name: FUNCTION receive_message(text, integer); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.receive_message(text, integer) FROM PUBLIC;


--
-- Name: FUNCTION remove_pipe(text); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.remove_pipe(text) FROM PUBLIC;


--
-- Name: FUNCTION reset_buffer(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.reset_buffer() FROM PUBLIC;


--
-- Name: FUNCTION send_message(text); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.send_message(text) FROM PUBLIC;


--
-- Name: FUNCTION send_message(text, integer); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.send_message(text, integer) FROM PUBLIC;


--
-- Name: FUNCTION send_message(text, integer, integer); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.send_message(text, integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION unique_session_name(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unique_session_name() FROM PUBLIC;


--
-- Name: FUNCTION unpack_message_bytea(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unpack_message_bytea() FROM PUBLIC;


--
-- Name: FUNCTION unpack_message_date(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unpack_message_date() FROM PUBLIC;


--
-- Name: FUNCTION unpack_message_number(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unpack_message_number() FROM PUBLIC;


--
-- Name: FUNCTION unpack_message_record(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unpack_message_record() FROM PUBLIC;


--
-- Name: FUNCTION unpack_message_text(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unpack_message_text() FROM PUBLIC;


--
-- Name: FUNCTION unpack_message_timestamp(); Type: ACL; Schema: dbms_pipe; Owner: -
--

REVOKE ALL ON FUNCTION dbms_pipe.unpack_message_timestamp() FROM PUBLIC;


--
-- Name: FUNCTION initialize(integer); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.initialize(integer) FROM PUBLIC;


--
-- Name: FUNCTION normal(); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.normal() FROM PUBLIC;


--
-- Name: FUNCTION random(); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.random() FROM PUBLIC;


--
-- Name: FUNCTION seed(integer); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.seed(integer) FROM PUBLIC;


--
-- Name: FUNCTION seed(text); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.seed(text) FROM PUBLIC;


--
-- Name: FUNCTION string(opt text, len integer); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.string(opt text, len integer) FROM PUBLIC;


--
-- Name: FUNCTION terminate(); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.terminate() FROM PUBLIC;


--
-- Name: FUNCTION value(); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.value() FROM PUBLIC;


--
-- Name: FUNCTION value(low double precision, high double precision); Type: ACL; Schema: dbms_random; Owner: -
--

REVOKE ALL ON FUNCTION dbms_random.value(low double precision, high double precision) FROM PUBLIC;


--
-- Name: PROCEDURE bind_array(IN c integer, IN name oracle.varchar2, IN value anyarray); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.bind_array(IN c integer, IN name oracle.varchar2, IN value anyarray) FROM PUBLIC;


--
-- Name: PROCEDURE bind_array(IN c integer, IN name oracle.varchar2, IN value anyarray, IN index1 integer, IN index2 integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.bind_array(IN c integer, IN name oracle.varchar2, IN value anyarray, IN index1 integer, IN index2 integer) FROM PUBLIC;


--
-- Name: PROCEDURE bind_variable(IN c integer, IN name oracle.varchar2, IN value "any"); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.bind_variable(IN c integer, IN name oracle.varchar2, IN value "any") FROM PUBLIC;


--
-- Name: FUNCTION bind_variable_f(c integer, name oracle.varchar2, value "any"); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.bind_variable_f(c integer, name oracle.varchar2, value "any") FROM PUBLIC;


--
-- Name: PROCEDURE close_cursor(IN c integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.close_cursor(IN c integer) FROM PUBLIC;


--
-- Name: PROCEDURE column_value(IN c integer, IN pos integer, INOUT value anyelement); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.column_value(IN c integer, IN pos integer, INOUT value anyelement) FROM PUBLIC;


--
-- Name: FUNCTION column_value_f(c integer, pos integer, value anyelement); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.column_value_f(c integer, pos integer, value anyelement) FROM PUBLIC;


--
-- Name: PROCEDURE debug_cursor(IN c integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.debug_cursor(IN c integer) FROM PUBLIC;


--
-- Name: PROCEDURE define_array(IN c integer, IN col integer, IN value anyarray, IN cnt integer, IN lower_bnd integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.define_array(IN c integer, IN col integer, IN value anyarray, IN cnt integer, IN lower_bnd integer) FROM PUBLIC;


--
-- Name: PROCEDURE define_column(IN c integer, IN col integer, IN value "any", IN column_size integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.define_column(IN c integer, IN col integer, IN value "any", IN column_size integer) FROM PUBLIC;


--
-- Name: PROCEDURE describe_columns(IN c integer, INOUT col_cnt integer, INOUT desc_t dbms_sql.desc_rec[]); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.describe_columns(IN c integer, INOUT col_cnt integer, INOUT desc_t dbms_sql.desc_rec[]) FROM PUBLIC;


--
-- Name: FUNCTION describe_columns_f(c integer, OUT col_cnt integer, OUT desc_t dbms_sql.desc_rec[]); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.describe_columns_f(c integer, OUT col_cnt integer, OUT desc_t dbms_sql.desc_rec[]) FROM PUBLIC;


--
-- Name: FUNCTION execute(c integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.execute(c integer) FROM PUBLIC;


--
-- Name: FUNCTION execute_and_fetch(c integer, exact boolean); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.execute_and_fetch(c integer, exact boolean) FROM PUBLIC;


--
-- Name: FUNCTION fetch_rows(c integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.fetch_rows(c integer) FROM PUBLIC;


--
-- Name: FUNCTION is_open(c integer); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.is_open(c integer) FROM PUBLIC;


--
-- Name: FUNCTION last_row_count(); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.last_row_count() FROM PUBLIC;


--
-- Name: FUNCTION open_cursor(); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON FUNCTION dbms_sql.open_cursor() FROM PUBLIC;


--
-- Name: PROCEDURE parse(IN c integer, IN stmt oracle.varchar2); Type: ACL; Schema: dbms_sql; Owner: -
--

REVOKE ALL ON PROCEDURE dbms_sql.parse(IN c integer, IN stmt oracle.varchar2) FROM PUBLIC;


--
-- Name: FUNCTION format_call_stack(); Type: ACL; Schema: dbms_utility; Owner: -
--

REVOKE ALL ON FUNCTION dbms_utility.format_call_stack() FROM PUBLIC;


--
-- Name: FUNCTION format_call_stack(text); Type: ACL; Schema: dbms_utility; Owner: -
--

REVOKE ALL ON FUNCTION dbms_utility.format_call_stack(text) FROM PUBLIC;


--
-- Name: FUNCTION get_time(); Type: ACL; Schema: dbms_utility; Owner: -
--

REVOKE ALL ON FUNCTION dbms_utility.get_time() FROM PUBLIC;


--
-- Name: FUNCTION lo_close(integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_close(integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_creat(integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_creat(integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_create(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_create(oid) FROM PUBLIC;


--
-- Name: FUNCTION lo_from_bytea(oid, bytea); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_from_bytea(oid, bytea) FROM PUBLIC;


--
-- Name: FUNCTION lo_get(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_get(oid) FROM PUBLIC;


--
-- Name: FUNCTION lo_get(oid, bigint, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_get(oid, bigint, integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_lseek(integer, integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_lseek(integer, integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_lseek64(integer, bigint, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_lseek64(integer, bigint, integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_open(oid, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_open(oid, integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_put(oid, bigint, bytea); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_put(oid, bigint, bytea) FROM PUBLIC;


--
-- Name: FUNCTION lo_tell(integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_tell(integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_tell64(integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_tell64(integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_truncate(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_truncate(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION lo_truncate64(integer, bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_truncate64(integer, bigint) FROM PUBLIC;


--
-- Name: FUNCTION lo_unlink(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lo_unlink(oid) FROM PUBLIC;


--
-- Name: FUNCTION loread(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.loread(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION lowrite(integer, bytea); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.lowrite(integer, bytea) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_lock(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_lock(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_lock(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_lock(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_lock_shared(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_lock_shared(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_lock_shared(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_lock_shared(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_unlock(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_unlock(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_unlock(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_unlock(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_unlock_all(); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_unlock_all() FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_unlock_shared(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_unlock_shared(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_unlock_shared(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_unlock_shared(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_xact_lock(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_xact_lock(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_xact_lock(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_xact_lock(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_xact_lock_shared(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_xact_lock_shared(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_advisory_xact_lock_shared(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_advisory_xact_lock_shared(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_logical_emit_message(boolean, text, bytea); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_logical_emit_message(boolean, text, bytea) FROM PUBLIC;


--
-- Name: FUNCTION pg_logical_emit_message(boolean, text, text); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_logical_emit_message(boolean, text, text) FROM PUBLIC;


--
-- Name: FUNCTION pg_notify(text, text); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_notify(text, text) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_analyze_count(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_analyze_count(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_autoanalyze_count(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_autoanalyze_count(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_autovacuum_count(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_autovacuum_count(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_blocks_fetched(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_blocks_fetched(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_blocks_hit(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_blocks_hit(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_active_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_active_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_blk_read_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_blk_read_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_blk_write_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_blk_write_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_blocks_fetched(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_blocks_fetched(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_blocks_hit(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_blocks_hit(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_checksum_failures(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_checksum_failures(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_checksum_last_failure(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_checksum_last_failure(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_conflict_all(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_conflict_all(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_conflict_bufferpin(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_conflict_bufferpin(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_conflict_lock(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_conflict_lock(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_conflict_snapshot(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_conflict_snapshot(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_conflict_startup_deadlock(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_conflict_startup_deadlock(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_conflict_tablespace(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_conflict_tablespace(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_deadlocks(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_deadlocks(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_idle_in_transaction_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_idle_in_transaction_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_numbackends(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_numbackends(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_session_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_session_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_sessions(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_sessions(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_sessions_abandoned(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_sessions_abandoned(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_sessions_fatal(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_sessions_fatal(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_sessions_killed(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_sessions_killed(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_stat_reset_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_stat_reset_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_temp_bytes(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_temp_bytes(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_temp_files(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_temp_files(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_tuples_deleted(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_tuples_deleted(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_tuples_fetched(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_tuples_fetched(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_tuples_inserted(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_tuples_inserted(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_tuples_returned(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_tuples_returned(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_tuples_updated(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_tuples_updated(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_xact_commit(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_xact_commit(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_db_xact_rollback(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_db_xact_rollback(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_dead_tuples(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_dead_tuples(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_function_calls(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_function_calls(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_function_self_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_function_self_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_function_total_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_function_total_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_ins_since_vacuum(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_ins_since_vacuum(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_last_analyze_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_last_analyze_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_last_autoanalyze_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_last_autoanalyze_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_last_autovacuum_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_last_autovacuum_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_last_vacuum_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_last_vacuum_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_live_tuples(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_live_tuples(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_mod_since_analyze(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_mod_since_analyze(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_numscans(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_numscans(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_subscription(subid oid, OUT subid oid, OUT relid oid, OUT pid integer, OUT received_lsn pg_lsn, OUT last_msg_send_time timestamp with time zone, OUT last_msg_receipt_time timestamp with time zone, OUT latest_end_lsn pg_lsn, OUT latest_end_time timestamp with time zone); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_subscription(subid oid, OUT subid oid, OUT relid oid, OUT pid integer, OUT received_lsn pg_lsn, OUT last_msg_send_time timestamp with time zone, OUT last_msg_receipt_time timestamp with time zone, OUT latest_end_lsn pg_lsn, OUT latest_end_time timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_subscription_stats(subid oid, OUT subid oid, OUT apply_error_count bigint, OUT sync_error_count bigint, OUT stats_reset timestamp with time zone); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_subscription_stats(subid oid, OUT subid oid, OUT apply_error_count bigint, OUT sync_error_count bigint, OUT stats_reset timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_tuples_deleted(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_tuples_deleted(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_tuples_fetched(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_tuples_fetched(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_tuples_hot_updated(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_tuples_hot_updated(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_tuples_inserted(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_tuples_inserted(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_tuples_returned(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_tuples_returned(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_tuples_updated(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_tuples_updated(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_vacuum_count(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_vacuum_count(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_blocks_fetched(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_blocks_fetched(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_blocks_hit(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_blocks_hit(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_function_calls(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_function_calls(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_function_self_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_function_self_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_function_total_time(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_function_total_time(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_numscans(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_numscans(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_tuples_deleted(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_tuples_deleted(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_tuples_fetched(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_tuples_fetched(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_tuples_hot_updated(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_tuples_hot_updated(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_tuples_inserted(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_tuples_inserted(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_tuples_returned(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_tuples_returned(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_stat_get_xact_tuples_updated(oid); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_stat_get_xact_tuples_updated(oid) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_lock(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_lock(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_lock(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_lock(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_lock_shared(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_lock_shared(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_lock_shared(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_lock_shared(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_xact_lock(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_xact_lock(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_xact_lock(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_xact_lock(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_xact_lock_shared(bigint); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_xact_lock_shared(bigint) FROM PUBLIC;


--
-- Name: FUNCTION pg_try_advisory_xact_lock_shared(integer, integer); Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE ALL ON FUNCTION pg_catalog.pg_try_advisory_xact_lock_shared(integer, integer) FROM PUBLIC;


--
-- Name: FUNCTION assert_equals(expected anyelement, actual anyelement); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_equals(expected anyelement, actual anyelement) FROM PUBLIC;


--
-- Name: FUNCTION assert_equals(expected anyelement, actual anyelement, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_equals(expected anyelement, actual anyelement, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_equals(expected double precision, actual double precision, range double precision); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_equals(expected double precision, actual double precision, range double precision) FROM PUBLIC;


--
-- Name: FUNCTION assert_equals(expected double precision, actual double precision, range double precision, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_equals(expected double precision, actual double precision, range double precision, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_false(condition boolean); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_false(condition boolean) FROM PUBLIC;


--
-- Name: FUNCTION assert_false(condition boolean, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_false(condition boolean, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_equals(expected anyelement, actual anyelement); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_not_equals(expected anyelement, actual anyelement) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_equals(expected anyelement, actual anyelement, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_not_equals(expected anyelement, actual anyelement, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_equals(expected double precision, actual double precision, range double precision); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_not_equals(expected double precision, actual double precision, range double precision) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_equals(expected double precision, actual double precision, range double precision, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_not_equals(expected double precision, actual double precision, range double precision, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_null(actual anyelement); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_not_null(actual anyelement) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_null(actual anyelement, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_not_null(actual anyelement, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_null(actual anyelement); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_null(actual anyelement) FROM PUBLIC;


--
-- Name: FUNCTION assert_null(actual anyelement, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_null(actual anyelement, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION assert_true(condition boolean); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_true(condition boolean) FROM PUBLIC;


--
-- Name: FUNCTION assert_true(condition boolean, message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.assert_true(condition boolean, message character varying) FROM PUBLIC;


--
-- Name: FUNCTION fail(); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.fail() FROM PUBLIC;


--
-- Name: FUNCTION fail(message character varying); Type: ACL; Schema: plunit; Owner: -
--

REVOKE ALL ON FUNCTION plunit.fail(message character varying) FROM PUBLIC;


--
-- Name: FUNCTION _is_kind(c integer, kind integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr._is_kind(c integer, kind integer) FROM PUBLIC;


--
-- Name: FUNCTION _is_kind(str text, kind integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr._is_kind(str text, kind integer) FROM PUBLIC;


--
-- Name: FUNCTION char_name(c text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.char_name(c text) FROM PUBLIC;


--
-- Name: FUNCTION first(str text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.first(str text) FROM PUBLIC;


--
-- Name: FUNCTION is_blank(c integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_blank(c integer) FROM PUBLIC;


--
-- Name: FUNCTION is_blank(c text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_blank(c text) FROM PUBLIC;


--
-- Name: FUNCTION is_digit(c integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_digit(c integer) FROM PUBLIC;


--
-- Name: FUNCTION is_digit(c text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_digit(c text) FROM PUBLIC;


--
-- Name: FUNCTION is_letter(c integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_letter(c integer) FROM PUBLIC;


--
-- Name: FUNCTION is_letter(c text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_letter(c text) FROM PUBLIC;


--
-- Name: FUNCTION is_other(c integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_other(c integer) FROM PUBLIC;


--
-- Name: FUNCTION is_other(c text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_other(c text) FROM PUBLIC;


--
-- Name: FUNCTION is_quote(c integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_quote(c integer) FROM PUBLIC;


--
-- Name: FUNCTION is_quote(c text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.is_quote(c text) FROM PUBLIC;


--
-- Name: FUNCTION last(str text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.last(str text) FROM PUBLIC;


--
-- Name: FUNCTION nth(str text, n integer); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.nth(str text, n integer) FROM PUBLIC;


--
-- Name: FUNCTION quoted1(str text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.quoted1(str text) FROM PUBLIC;


--
-- Name: FUNCTION quoted2(str text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.quoted2(str text) FROM PUBLIC;


--
-- Name: FUNCTION stripped(str text, char_in text); Type: ACL; Schema: plvchr; Owner: -
--

REVOKE ALL ON FUNCTION plvchr.stripped(str text, char_in text) FROM PUBLIC;


--
-- Name: FUNCTION add_bizdays(date, integer); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.add_bizdays(date, integer) FROM PUBLIC;


--
-- Name: FUNCTION bizdays_between(date, date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.bizdays_between(date, date) FROM PUBLIC;


--
-- Name: FUNCTION days_inmonth(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.days_inmonth(date) FROM PUBLIC;


--
-- Name: FUNCTION default_holidays(text); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.default_holidays(text) FROM PUBLIC;


--
-- Name: FUNCTION include_start(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.include_start() FROM PUBLIC;


--
-- Name: FUNCTION include_start(boolean); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.include_start(boolean) FROM PUBLIC;


--
-- Name: FUNCTION including_start(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.including_start() FROM PUBLIC;


--
-- Name: FUNCTION isbizday(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.isbizday(date) FROM PUBLIC;


--
-- Name: FUNCTION isleapyear(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.isleapyear(date) FROM PUBLIC;


--
-- Name: FUNCTION nearest_bizday(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.nearest_bizday(date) FROM PUBLIC;


--
-- Name: FUNCTION next_bizday(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.next_bizday(date) FROM PUBLIC;


--
-- Name: FUNCTION noinclude_start(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.noinclude_start() FROM PUBLIC;


--
-- Name: FUNCTION prev_bizday(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.prev_bizday(date) FROM PUBLIC;


--
-- Name: FUNCTION set_nonbizday(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.set_nonbizday(date) FROM PUBLIC;


--
-- Name: FUNCTION set_nonbizday(text); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.set_nonbizday(text) FROM PUBLIC;


--
-- Name: FUNCTION set_nonbizday(date, boolean); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.set_nonbizday(date, boolean) FROM PUBLIC;


--
-- Name: FUNCTION unset_nonbizday(date); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.unset_nonbizday(date) FROM PUBLIC;


--
-- Name: FUNCTION unset_nonbizday(text); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.unset_nonbizday(text) FROM PUBLIC;


--
-- Name: FUNCTION unset_nonbizday(date, boolean); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.unset_nonbizday(date, boolean) FROM PUBLIC;


--
-- Name: FUNCTION unuse_easter(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.unuse_easter() FROM PUBLIC;


--
-- Name: FUNCTION unuse_great_friday(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.unuse_great_friday() FROM PUBLIC;


--
-- Name: FUNCTION use_easter(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.use_easter() FROM PUBLIC;


--
-- Name: FUNCTION use_easter(boolean); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.use_easter(boolean) FROM PUBLIC;


--
-- Name: FUNCTION use_great_friday(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.use_great_friday() FROM PUBLIC;


--
-- Name: FUNCTION use_great_friday(boolean); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.use_great_friday(boolean) FROM PUBLIC;


--
-- Name: FUNCTION using_easter(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.using_easter() FROM PUBLIC;


--
-- Name: FUNCTION using_great_friday(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.using_great_friday() FROM PUBLIC;


--
-- Name: FUNCTION version(); Type: ACL; Schema: plvdate; Owner: -
--

REVOKE ALL ON FUNCTION plvdate.version() FROM PUBLIC;


--
-- Name: FUNCTION tokens(str text, skip_spaces boolean, qualified_names boolean, OUT pos integer, OUT token text, OUT code integer, OUT class text, OUT separator text, OUT mod text); Type: ACL; Schema: plvlex; Owner: -
--

REVOKE ALL ON FUNCTION plvlex.tokens(str text, skip_spaces boolean, qualified_names boolean, OUT pos integer, OUT token text, OUT code integer, OUT class text, OUT separator text, OUT mod text) FROM PUBLIC;


--
-- Name: FUNCTION betwn(str text, start integer, _end integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.betwn(str text, start integer, _end integer) FROM PUBLIC;


--
-- Name: FUNCTION betwn(str text, start text, _end text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.betwn(str text, start text, _end text) FROM PUBLIC;


--
-- Name: FUNCTION betwn(str text, start integer, _end integer, inclusive boolean); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.betwn(str text, start integer, _end integer, inclusive boolean) FROM PUBLIC;


--
-- Name: FUNCTION betwn(str text, start text, _end text, startnth integer, endnth integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.betwn(str text, start text, _end text, startnth integer, endnth integer) FROM PUBLIC;


--
-- Name: FUNCTION betwn(str text, start text, _end text, startnth integer, endnth integer, inclusive boolean, gotoend boolean); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.betwn(str text, start text, _end text, startnth integer, endnth integer, inclusive boolean, gotoend boolean) FROM PUBLIC;


--
-- Name: FUNCTION instr(str text, patt text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.instr(str text, patt text) FROM PUBLIC;


--
-- Name: FUNCTION instr(str text, patt text, start integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.instr(str text, patt text, start integer) FROM PUBLIC;


--
-- Name: FUNCTION instr(str text, patt text, start integer, nth integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.instr(str text, patt text, start integer, nth integer) FROM PUBLIC;


--
-- Name: FUNCTION is_prefix(str integer, prefix integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.is_prefix(str integer, prefix integer) FROM PUBLIC;


--
-- Name: FUNCTION is_prefix(str bigint, prefix bigint); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.is_prefix(str bigint, prefix bigint) FROM PUBLIC;


--
-- Name: FUNCTION is_prefix(str text, prefix text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.is_prefix(str text, prefix text) FROM PUBLIC;


--
-- Name: FUNCTION is_prefix(str text, prefix text, cs boolean); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.is_prefix(str text, prefix text, cs boolean) FROM PUBLIC;


--
-- Name: FUNCTION "left"(str text, n integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr."left"(str text, n integer) FROM PUBLIC;


--
-- Name: FUNCTION lpart(str text, div text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.lpart(str text, div text) FROM PUBLIC;


--
-- Name: FUNCTION lpart(str text, div text, start integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.lpart(str text, div text, start integer) FROM PUBLIC;


--
-- Name: FUNCTION lpart(str text, div text, start integer, nth integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.lpart(str text, div text, start integer, nth integer) FROM PUBLIC;


--
-- Name: FUNCTION lpart(str text, div text, start integer, nth integer, all_if_notfound boolean); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.lpart(str text, div text, start integer, nth integer, all_if_notfound boolean) FROM PUBLIC;


--
-- Name: FUNCTION lstrip(str text, substr text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.lstrip(str text, substr text) FROM PUBLIC;


--
-- Name: FUNCTION lstrip(str text, substr text, num integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.lstrip(str text, substr text, num integer) FROM PUBLIC;


--
-- Name: FUNCTION "normalize"(str text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr."normalize"(str text) FROM PUBLIC;


--
-- Name: FUNCTION "right"(str text, n integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr."right"(str text, n integer) FROM PUBLIC;


--
-- Name: FUNCTION rpart(str text, div text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rpart(str text, div text) FROM PUBLIC;


--
-- Name: FUNCTION rpart(str text, div text, start integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rpart(str text, div text, start integer) FROM PUBLIC;


--
-- Name: FUNCTION rpart(str text, div text, start integer, nth integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rpart(str text, div text, start integer, nth integer) FROM PUBLIC;


--
-- Name: FUNCTION rpart(str text, div text, start integer, nth integer, all_if_notfound boolean); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rpart(str text, div text, start integer, nth integer, all_if_notfound boolean) FROM PUBLIC;


--
-- Name: FUNCTION rstrip(str text, substr text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rstrip(str text, substr text) FROM PUBLIC;


--
-- Name: FUNCTION rstrip(str text, substr text, num integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rstrip(str text, substr text, num integer) FROM PUBLIC;


--
-- Name: FUNCTION rvrs(str text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rvrs(str text) FROM PUBLIC;


--
-- Name: FUNCTION rvrs(str text, start integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rvrs(str text, start integer) FROM PUBLIC;


--
-- Name: FUNCTION rvrs(str text, start integer, _end integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.rvrs(str text, start integer, _end integer) FROM PUBLIC;


--
-- Name: FUNCTION substr(str text, start integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.substr(str text, start integer) FROM PUBLIC;


--
-- Name: FUNCTION substr(str text, start integer, len integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.substr(str text, start integer, len integer) FROM PUBLIC;


--
-- Name: FUNCTION swap(str text, replace text); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.swap(str text, replace text) FROM PUBLIC;


--
-- Name: FUNCTION swap(str text, replace text, start integer, length integer); Type: ACL; Schema: plvstr; Owner: -
--

REVOKE ALL ON FUNCTION plvstr.swap(str text, replace text, start integer, length integer) FROM PUBLIC;


--
-- Name: FUNCTION setsubst(); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.setsubst() FROM PUBLIC;


--
-- Name: FUNCTION setsubst(str text); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.setsubst(str text) FROM PUBLIC;


--
-- Name: FUNCTION string(template_in text, values_in text[]); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.string(template_in text, values_in text[]) FROM PUBLIC;


--
-- Name: FUNCTION string(template_in text, vals_in text); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.string(template_in text, vals_in text) FROM PUBLIC;


--
-- Name: FUNCTION string(template_in text, values_in text[], subst text); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.string(template_in text, values_in text[], subst text) FROM PUBLIC;


--
-- Name: FUNCTION string(template_in text, vals_in text, delim_in text); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.string(template_in text, vals_in text, delim_in text) FROM PUBLIC;


--
-- Name: FUNCTION string(template_in text, vals_in text, delim_in text, subst_in text); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.string(template_in text, vals_in text, delim_in text, subst_in text) FROM PUBLIC;


--
-- Name: FUNCTION subst(); Type: ACL; Schema: plvsubst; Owner: -
--

REVOKE ALL ON FUNCTION plvsubst.subst() FROM PUBLIC;


--
-- Name: FUNCTION answered_challenges(); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.answered_challenges() FROM PUBLIC;


--
-- Name: FUNCTION backend_start(); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.backend_start() FROM PUBLIC;


--
-- Name: FUNCTION count_answered_challenge(p_answered bigint); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.count_answered_challenge(p_answered bigint) FROM PUBLIC;


--
-- Name: FUNCTION gate_text(p_name text); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.gate_text(p_name text) FROM PUBLIC;


--
-- Name: FUNCTION granted_verifier(p_role text); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.granted_verifier(p_role text) FROM PUBLIC;


--
-- Name: FUNCTION local_transaction(); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.local_transaction() FROM PUBLIC;


--
-- Name: FUNCTION mark_formula(p_key bytea, p_what text, p_login text, p_pid integer, p_start timestamp with time zone); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.mark_formula(p_key bytea, p_what text, p_login text, p_pid integer, p_start timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION own_mark(p_what text); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.own_mark(p_what text) FROM PUBLIC;


--
-- Name: FUNCTION refuse_role(p_role text, p_detail text); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.refuse_role(p_role text, p_detail text) FROM PUBLIC;


--
-- Name: FUNCTION session_mark(p_login text, p_pid integer, p_start timestamp with time zone, p_what text); Type: ACL; Schema: sys_catalog; Owner: -
--

REVOKE ALL ON FUNCTION sys_catalog.session_mark(p_login text, p_pid integer, p_start timestamp with time zone, p_what text) FROM PUBLIC;


--
-- Name: FUNCTION fclose(file utl_file.file_type); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fclose(file utl_file.file_type) FROM PUBLIC;


--
-- Name: FUNCTION fclose_all(); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fclose_all() FROM PUBLIC;


--
-- Name: FUNCTION fcopy(src_location text, src_filename text, dest_location text, dest_filename text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fcopy(src_location text, src_filename text, dest_location text, dest_filename text) FROM PUBLIC;


--
-- Name: FUNCTION fcopy(src_location text, src_filename text, dest_location text, dest_filename text, start_line integer); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fcopy(src_location text, src_filename text, dest_location text, dest_filename text, start_line integer) FROM PUBLIC;


--
-- Name: FUNCTION fcopy(src_location text, src_filename text, dest_location text, dest_filename text, start_line integer, end_line integer); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fcopy(src_location text, src_filename text, dest_location text, dest_filename text, start_line integer, end_line integer) FROM PUBLIC;


--
-- Name: FUNCTION fflush(file utl_file.file_type); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fflush(file utl_file.file_type) FROM PUBLIC;


--
-- Name: FUNCTION fgetattr(location text, filename text, OUT fexists boolean, OUT file_length bigint, OUT blocksize integer); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fgetattr(location text, filename text, OUT fexists boolean, OUT file_length bigint, OUT blocksize integer) FROM PUBLIC;


--
-- Name: FUNCTION fopen(location text, filename text, open_mode text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fopen(location text, filename text, open_mode text) FROM PUBLIC;


--
-- Name: FUNCTION fopen(location text, filename text, open_mode text, max_linesize integer); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fopen(location text, filename text, open_mode text, max_linesize integer) FROM PUBLIC;


--
-- Name: FUNCTION fopen(location text, filename text, open_mode text, max_linesize integer, encoding name); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fopen(location text, filename text, open_mode text, max_linesize integer, encoding name) FROM PUBLIC;


--
-- Name: FUNCTION fremove(location text, filename text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.fremove(location text, filename text) FROM PUBLIC;


--
-- Name: FUNCTION frename(location text, filename text, dest_dir text, dest_file text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.frename(location text, filename text, dest_dir text, dest_file text) FROM PUBLIC;


--
-- Name: FUNCTION frename(location text, filename text, dest_dir text, dest_file text, overwrite boolean); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.frename(location text, filename text, dest_dir text, dest_file text, overwrite boolean) FROM PUBLIC;


--
-- Name: FUNCTION get_line(file utl_file.file_type, OUT buffer text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.get_line(file utl_file.file_type, OUT buffer text) FROM PUBLIC;


--
-- Name: FUNCTION get_line(file utl_file.file_type, OUT buffer text, len integer); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.get_line(file utl_file.file_type, OUT buffer text, len integer) FROM PUBLIC;


--
-- Name: FUNCTION get_nextline(file utl_file.file_type, OUT buffer text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.get_nextline(file utl_file.file_type, OUT buffer text) FROM PUBLIC;


--
-- Name: FUNCTION is_open(file utl_file.file_type); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.is_open(file utl_file.file_type) FROM PUBLIC;


--
-- Name: FUNCTION new_line(file utl_file.file_type); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.new_line(file utl_file.file_type) FROM PUBLIC;


--
-- Name: FUNCTION new_line(file utl_file.file_type, lines integer); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.new_line(file utl_file.file_type, lines integer) FROM PUBLIC;


--
-- Name: FUNCTION put(file utl_file.file_type, buffer anyelement); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.put(file utl_file.file_type, buffer anyelement) FROM PUBLIC;


--
-- Name: FUNCTION put(file utl_file.file_type, buffer text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.put(file utl_file.file_type, buffer text) FROM PUBLIC;


--
-- Name: FUNCTION put_line(file utl_file.file_type, buffer anyelement); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.put_line(file utl_file.file_type, buffer anyelement) FROM PUBLIC;


--
-- Name: FUNCTION put_line(file utl_file.file_type, buffer text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.put_line(file utl_file.file_type, buffer text) FROM PUBLIC;


--
-- Name: FUNCTION put_line(file utl_file.file_type, buffer anyelement, autoflush boolean); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.put_line(file utl_file.file_type, buffer anyelement, autoflush boolean) FROM PUBLIC;


--
-- Name: FUNCTION put_line(file utl_file.file_type, buffer text, autoflush boolean); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.put_line(file utl_file.file_type, buffer text, autoflush boolean) FROM PUBLIC;


--
-- Name: FUNCTION putf(file utl_file.file_type, format text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.putf(file utl_file.file_type, format text) FROM PUBLIC;


--
-- Name: FUNCTION putf(file utl_file.file_type, format text, arg1 text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.putf(file utl_file.file_type, format text, arg1 text) FROM PUBLIC;


--
-- Name: FUNCTION putf(file utl_file.file_type, format text, arg1 text, arg2 text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.putf(file utl_file.file_type, format text, arg1 text, arg2 text) FROM PUBLIC;


--
-- Name: FUNCTION putf(file utl_file.file_type, format text, arg1 text, arg2 text, arg3 text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.putf(file utl_file.file_type, format text, arg1 text, arg2 text, arg3 text) FROM PUBLIC;


--
-- Name: FUNCTION putf(file utl_file.file_type, format text, arg1 text, arg2 text, arg3 text, arg4 text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.putf(file utl_file.file_type, format text, arg1 text, arg2 text, arg3 text, arg4 text) FROM PUBLIC;


--
-- Name: FUNCTION putf(file utl_file.file_type, format text, arg1 text, arg2 text, arg3 text, arg4 text, arg5 text); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.putf(file utl_file.file_type, format text, arg1 text, arg2 text, arg3 text, arg4 text, arg5 text) FROM PUBLIC;


--
-- Name: FUNCTION tmpdir(); Type: ACL; Schema: utl_file; Owner: -
--

REVOKE ALL ON FUNCTION utl_file.tmpdir() FROM PUBLIC;


--
-- Name: TABLE "PERMISSAO_EMPRESA_USUARIO"; Type: ACL; Schema: ZARKO; Owner: -
--

GRANT SELECT ON TABLE "ZARKO"."PERMISSAO_EMPRESA_USUARIO" TO "UPGRADE_V1";


--
-- Name: TABLE "EMPRESA"; Type: ACL; Schema: ZARKO_FIS; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_FIS"."EMPRESA" TO "UPGRADE_V1";


--
-- Name: TABLE "CAMARA"; Type: ACL; Schema: ZARKO_MAT; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_MAT"."CAMARA" TO "UPGRADE_V1";


--
-- Name: TABLE "LINHA_PRODUCAO"; Type: ACL; Schema: ZARKO_PCP; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PCP"."LINHA_PRODUCAO" TO "UPGRADE_V1";


--
-- Name: TABLE "DESTINO_ABATE"; Type: ACL; Schema: ZARKO_PEC; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PEC"."DESTINO_ABATE" TO "UPGRADE_V1";


--
-- Name: TABLE "HISTORICO_ABERTURA_CAMARA"; Type: ACL; Schema: ZARKO_PEC; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PEC"."HISTORICO_ABERTURA_CAMARA" TO "UPGRADE_V1";


--
-- Name: TABLE "HISTORICO_ABERTURA_CAMARA_ITEM"; Type: ACL; Schema: ZARKO_PEC; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PEC"."HISTORICO_ABERTURA_CAMARA_ITEM" TO "UPGRADE_V1";


--
-- Name: TABLE "HISTORICO_ANOMALIA"; Type: ACL; Schema: ZARKO_PEC; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PEC"."HISTORICO_ANOMALIA" TO "UPGRADE_V1";


--
-- Name: TABLE "LOTE_ABATE"; Type: ACL; Schema: ZARKO_PEC; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PEC"."LOTE_ABATE" TO "UPGRADE_V1";


--
-- Name: TABLE "REGISTRO_ABATE"; Type: ACL; Schema: ZARKO_PEC; Owner: -
--

GRANT SELECT ON TABLE "ZARKO_PEC"."REGISTRO_ABATE" TO "UPGRADE_V1";


--
-- Name: TABLE pg_stat_all_indexes; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_all_indexes FROM PUBLIC;


--
-- Name: TABLE pg_stat_all_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_all_tables FROM PUBLIC;


--
-- Name: TABLE pg_stat_database; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_database FROM PUBLIC;


--
-- Name: TABLE pg_stat_database_conflicts; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_database_conflicts FROM PUBLIC;


--
-- Name: TABLE pg_stat_sys_indexes; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_sys_indexes FROM PUBLIC;


--
-- Name: TABLE pg_stat_sys_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_sys_tables FROM PUBLIC;


--
-- Name: TABLE pg_stat_user_functions; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_user_functions FROM PUBLIC;


--
-- Name: TABLE pg_stat_user_indexes; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_user_indexes FROM PUBLIC;


--
-- Name: TABLE pg_stat_user_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_user_tables FROM PUBLIC;


--
-- Name: TABLE pg_stat_xact_all_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_xact_all_tables FROM PUBLIC;


--
-- Name: TABLE pg_stat_xact_sys_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_xact_sys_tables FROM PUBLIC;


--
-- Name: TABLE pg_stat_xact_user_functions; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_xact_user_functions FROM PUBLIC;


--
-- Name: TABLE pg_stat_xact_user_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_stat_xact_user_tables FROM PUBLIC;


--
-- Name: TABLE pg_statio_all_indexes; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_all_indexes FROM PUBLIC;


--
-- Name: TABLE pg_statio_all_sequences; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_all_sequences FROM PUBLIC;


--
-- Name: TABLE pg_statio_all_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_all_tables FROM PUBLIC;


--
-- Name: TABLE pg_statio_sys_indexes; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_sys_indexes FROM PUBLIC;


--
-- Name: TABLE pg_statio_sys_sequences; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_sys_sequences FROM PUBLIC;


--
-- Name: TABLE pg_statio_sys_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_sys_tables FROM PUBLIC;


--
-- Name: TABLE pg_statio_user_indexes; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_user_indexes FROM PUBLIC;


--
-- Name: TABLE pg_statio_user_sequences; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_user_sequences FROM PUBLIC;


--
-- Name: TABLE pg_statio_user_tables; Type: ACL; Schema: pg_catalog; Owner: -
--

REVOKE SELECT ON TABLE pg_catalog.pg_statio_user_tables FROM PUBLIC;


--
-- PostgreSQL database dump complete
--


