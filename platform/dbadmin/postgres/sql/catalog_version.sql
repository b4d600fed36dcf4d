-- The version of the catalog these scripts make, the last of them: plantdb
-- upgrade reads it to know which upgrade scripts a database still needs
-- (upgrade/N--M.sql, from each version to the next). A database made before
-- versions were recorded has a catalog but not this table: version 1.
CREATE TABLE IF NOT EXISTS sys_catalog.catalog_version (
  single boolean PRIMARY KEY DEFAULT true CHECK (single),
  version integer NOT NULL);
INSERT INTO sys_catalog.catalog_version (version) VALUES (3)
ON CONFLICT (single) DO UPDATE SET version = excluded.version;
REVOKE ALL ON sys_catalog.catalog_version FROM PUBLIC;
