-- From catalog version 1 to 2: what re-applying the catalog's scripts cannot
-- do by itself (they create what is missing and replace every routine, so a
-- new routine, table or setting needs nothing here; a dropped or renamed one,
-- a routine whose arguments or result change, or a changed table does).
-- Run by plantdb upgrade in the upgrade's transaction, before the scripts.
--
-- Version 2 records the version (catalog_version.sql), installs the gated
-- views, the role's rows and its grants through routines of the catalog
-- (gate.sql), and makes each script re-runnable. Its routines raise the
-- plant server's errors by code alone and the driver writes their texts, so
-- the texts version 1 kept in the database go, and refuse_role's second
-- argument, now the hint that tells a driver of another server session, takes
-- its new name (a rename CREATE OR REPLACE refuses).
DROP FUNCTION IF EXISTS sys_catalog.gate_text(text);
DROP TABLE IF EXISTS sys_catalog.gate_texts;
DROP FUNCTION IF EXISTS sys_catalog.refuse_role(text, text);
