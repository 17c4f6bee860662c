# Local database: SQLite connection, statements, observable queries, schema and migrations.
list(APPEND QORSDK_SOURCES
  src/platform/PrivateFiles.cpp
  src/db/Statement.cpp
  src/db/Row.cpp
  src/db/SqlDriver.cpp
  src/db/TableWatch.cpp
  src/db/QorSdkDatabase.cpp
  src/db/schema/TableDefinition.cpp
  src/db/schema/TablesCore.cpp
  src/db/schema/TablesSiteAudit.cpp
  src/db/schema/MigrationSteps1.cpp
  src/db/schema/MigrationSteps2.cpp
  src/db/schema/Schema.cpp
)
