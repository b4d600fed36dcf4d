#pragma once
// The drivers this project ships, registered with the driver registry under
// the plant server's id: the SQLite file and the PostgreSQL server.

namespace db {

// Registers both built-in drivers (Driver.h: registerServerDriver). Every
// program calls it once before its first connection opens: the programs'
// and the tests' mains, and the module at load (libr211.so holds a registry
// of its own). Calling it again registers the same drivers again.
void registerBuiltInDrivers();

}  // namespace db
