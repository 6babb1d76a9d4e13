/*
 * Declares one function per vcntool subcommand. Each takes its paths as typed on the command line,
 * and main returns its result unchanged.
 */
#pragma once

// The subcommands of vcntool; each returns the process's exit code.

#include <string>

int CheckCommand(const std::string& path);
int DumpCommand(const std::string& path);
int CsvCommand(const std::string& path);
int ResaveCommand(const std::string& path);
int DemoCommand(const std::string& path);
int DiffCommand(const std::string& oldPath, const std::string& newPath, bool json);
int CarryOverCommand(const std::string& referencePath, const std::string& targetPath, bool dryRun);
int AuditCommand(const std::string& path, bool json);
int DedupeCommand(const std::string& path, bool json);
