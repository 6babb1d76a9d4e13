// vcntool: the channel editor's companion for scripts. It opens and saves channel files with the
// editor's own code, so whatever it accepts the editor accepts, and the other way round.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

#include "channelfile/standard_streams.h"
#include "commands.h"
#include "exit_codes.h"

namespace {

// Wrapped by hand: the help formatter does not wrap long texts.
constexpr const char* kFooter =
    R"(Every channel file must end in .vcn (in any letter case), as it must for the
editor. check and resave print the status texts on stdout; dump, csv, audit,
dedupe, diff and carry-over print only their data there. A refusal prints its
message on stderr; diff and carry-over then name the refused file.

dump: one JSON object with the arrays satellites (slots in use), transponders,
services and favourites (the five groups). Numbers are the raw field values; a
text is its field's bytes up to the first zero byte, each byte written as the
Unicode character of the same value, so nothing is lost.

csv: RFC 4180, UTF-8, CR LF line ends, a header row, then one row per channel:
Slot, Name, Provider, Type (TV or Radio), Satellite, Position, Frequency (MHz),
Polarity, Symbol Rate (kS/s), Service ID, Video PID, Audio PID, PCR PID,
CA Systems, Language, Locked (yes/no), Scrambled (yes/no), Favourites.
Several CA systems or favourite groups in one cell are separated by ';'; groups
are named after the editor's Fav columns, e.g. "Fav 1;Fav 3". A channel whose
transponder or satellite does not exist has those cells empty.

audit FILE: what to mend before the receiver loads FILE, judged on the file as
stored, before the upkeep of the editor's open (which unlinks the services of
missing transponders and drops the favourite entries it cannot place). A line a
finding, then a count line. The findings:
- a service without a transponder: TpIndex 65535, at or past the transponder
  count, or on a transponder marked deleted (SatIndex 255);
- a transponder of a satellite slot not in use, or past the 80 slots;
- a satellite in use with more than 200 transponders;
- two or more services with one service ID on one transponder;
- a favourite entry, within its group's count, that matches no service's Index;
- a favourite group whose count passes 200: the entries past 200 are dropped;
- a name with a byte other than zero after its first zero byte: service names
  and providers, names of the satellites in use, group names;
- a radio service (type 2) with a video PID other than 0, or a service of any
  other type (TV) with video PID 0.
Services, transponders and satellites are named by slot, from 0, as in dump;
groups by the editor's Fav columns. --json prints one object: an array for each
kind (records as dump gives them, groups numbered from 0) and counts, with the
total. Exit 0 when nothing is found, 1 when something is.

dedupe FILE: removes the copies of channels scanned twice and saves the result
as NEW_<name> beside FILE, as the editor's Save does. A copy is a service of
the same kind (TV or radio) with the same service ID on the same transponder;
the same service ID on another transponder is another channel, and services of
one name under different service IDs (an HD and an SD version) all stay. Of
each channel the first copy in the list stays and takes over the copies'
locks (locked if any was) and their places in the favourite groups, which list
it once. A line per removed copy (its slot, name and kind, and the slot of the
copy kept, both as in FILE), a count line, then the save's line. --json prints
one object instead of all three: removed (each copy as dump gives a service,
with keptSlot) and count. With nothing to remove, FILE is saved as resave
saves it.

Matching (diff, carry-over): a service of one file matches a service of the
other by service ID when both are received from a satellite at the same
position and side (E/W), on transponders of the same polarity whose frequencies
lie at most 3 MHz apart, and have the same service ID and kind (TV or radio).
Failing that they match by name: the same kind, the same name (its bytes as
stored, letter case counting, trailing blanks ignored; an empty name matches
nothing) and the same satellite position and side. A service without a
transponder, or on a transponder of a satellite slot not in use, has no
position: kind and name suffice for it. Each service matches at most one. The
service ID rule pairs every service it can before the name rule pairs the
rest; under each rule the first file's services go in list order, each taking
the first service of the other list that is still free.

diff OLD NEW: what a rescan changed, a line per change, then a count line.
Satellites in use pair by position and side, then the rest by name; a paired
satellite changed when its name, position or side, LNB (type, oscillator
frequencies) or DiSEqC (type, port) differ. Transponders pair when their
satellites pair (or neither lies on a satellite in use), with the same polarity
and frequencies at most 3 MHz apart; one without a partner was added or
removed. Services pair by the matching (OLD as the first file); a paired one
may be renamed, moved (now on a transponder other than its old one's partner),
or changed in PIDs (video, audio, PCR), CA flag, lock or favourite groups
(which groups list it, not where). LNB and DiSEqC show their codes as in dump.
--json prints one object: satellites {added, removed, changed}, transponders
{added, removed}, services {added, removed, renamed, moved, pids, caFlag, lock,
favourites} and counts; records as dump gives them, a changed one as {old,
new}, a service with its transponder (with its satellite) and favourites (1-5).

carry-over REFERENCE TARGET: keeps a curated list across a fresh scan (TARGET).
TARGET's services matched to REFERENCE's come first, in REFERENCE's order, the
unmatched ones follow in their own order. A matched service takes REFERENCE's
lock; the five favourite groups take REFERENCE's names and its members, in its
order, on their matches (a member without one is dropped and counted). Nothing
else of TARGET changes. The result is saved as NEW_<TARGET's name> beside
TARGET, as the editor's Save does, after a summary: services matched by ID and
by name, unmatched in each file, group members kept and dropped. --dry-run
prints the summary and writes nothing.

Exit codes:
  0       success; diff: no differences
  1       diff: the files differ; audit: something was found; demo: FILE
          exists already or could not be written; any other command: stdout
          failed
  2       usage error
  3       diff, audit: stdout failed
  10-17   an open was refused with "Error[N] : ..." (10 + N)
  20      an open failed with "Problem writing to file."
  28, 29  the save was refused with "Level[8] : ..." or "Level[9] : ...")";

// What the command line holds once parsed; each subcommand reads its part.
struct Arguments {
  // This is the FILE of the one-file commands (check, dump, csv, resave, demo, audit and dedupe).
  std::string file;
  // This is the first positional file of diff (OLD) and carry-over (REFERENCE).
  std::string first;
  // This is the second positional file of diff (NEW) and carry-over (TARGET).
  std::string second;
  // audit, dedupe and diff all bind their --json flag here. That is sound only because a single
  // subcommand is parsed per run.
  bool json = false;
  // This is set only by carry-over's --dry-run.
  bool dryRun = false;
};

// It pairs a subcommand's parser with the call that runs it. The parser is owned by the CLI::App
// that created it, so a Subcommand must not outlive that app.
struct Subcommand {
  // Asked after parsing whether this subcommand was the one given.
  CLI::App* parser;
  // This reads the Arguments fields only when called, which is after app.parse has filled them.
  std::function<int()> run;
};

// Every parser binds into the single args object, and every run closure holds args by reference,
// so args must outlive the returned vector; main keeps both alive for the whole run.
std::vector<Subcommand> AddSubcommands(CLI::App& app, Arguments& args) {
  std::vector<Subcommand> commands;
  // This registers a subcommand with one required FILE positional bound to args.file and returns
  // its parser, so a caller can add flags before recording the command.
  const auto fileParser = [&](const char* name, const char* description) {
    CLI::App* parser = app.add_subcommand(name, description);
    parser->add_option("FILE", args.file, "the channel file")->required();
    return parser;
  };
  // This covers commands that take only FILE and no flags. The function pointer is captured by
  // value, because it must still be valid after this lambda returns.
  const auto oneFile = [&](const char* name, const char* description,
                           int (*run)(const std::string&)) {
    commands.push_back({fileParser(name, description), [&args, run] { return run(args.file); }});
  };
  // It registers two required positionals, named first and second in the help, in that order, so
  // the first file typed always lands in args.first. Unlike oneFile it records no command, leaving
  // the caller to add a flag and push the run closure.
  const auto twoFiles = [&](const char* name, const char* description, const char* first,
                            const char* second) {
    CLI::App* parser = app.add_subcommand(name, description);
    parser->add_option(first, args.first, "a channel file")->required();
    parser->add_option(second, args.second, "a channel file")->required();
    return parser;
  };

  oneFile("check", "Open FILE as the editor's Open does", CheckCommand);
  oneFile("dump", "Open FILE and print its database as JSON", DumpCommand);
  oneFile("csv", "Open FILE and print its channel list as CSV", CsvCommand);
  oneFile("resave", "Open FILE and save it as NEW_<name> beside it, as the editor's Save does",
          ResaveCommand);
  oneFile("demo",
          "Write a made-up channel file to FILE (which must not exist yet), the same bytes every "
          "time",
          DemoCommand);

  // audit is built from fileParser rather than oneFile because it needs a --json flag, which
  // oneFile cannot add.
  CLI::App* audit = fileParser(
      "audit",
      "Open FILE and list what to mend before the receiver loads it, as the file holds it");
  audit->add_flag("--json", args.json, "Print the findings as one JSON object");
  commands.push_back({audit, [&args] { return AuditCommand(args.file, args.json); }});

  CLI::App* dedupe = fileParser("dedupe",
                                "Open FILE, remove the copies of channels scanned twice, and save "
                                "it as NEW_<name> beside it");
  dedupe->add_flag("--json", args.json, "Print the removed copies as one JSON object");
  commands.push_back({dedupe, [&args] { return DedupeCommand(args.file, args.json); }});

  // OLD is typed first and becomes args.first, so it is always passed to DiffCommand as the older
  // file.
  CLI::App* diff =
      twoFiles("diff", "Open OLD and NEW and print what changed between them", "OLD", "NEW");
  diff->add_flag("--json", args.json, "Print the changes as one JSON object");
  commands.push_back({diff, [&args] { return DiffCommand(args.first, args.second, args.json); }});

  // REFERENCE comes before TARGET, so the curated list is args.first and the freshly scanned file
  // is args.second.
  CLI::App* carryOver = twoFiles("carry-over",
                                 "Put TARGET in REFERENCE's order with its locks and favourites, "
                                 "and save it as NEW_<name> beside TARGET",
                                 "REFERENCE", "TARGET");
  carryOver->add_flag("--dry-run", args.dryRun, "Print the summary only; write nothing");
  commands.push_back(
      {carryOver, [&args] { return CarryOverCommand(args.first, args.second, args.dryRun); }});
  return commands;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened: with a stream closed, a channel file would take its number.
  if (!OpenClosedStandardStreams()) return kExitNotWritten;
  CLI::App app{
      "Checks, audits, dumps, exports, re-saves, compares and makes the receiver's\n"
      "channel files (.vcn) with the channel editor's own code, removes the copies of\n"
      "channels scanned twice, and carries a curated channel list over to a fresh scan.",
      "vcntool"};
  app.footer(kFooter);
  // With 1, CLI11 requires exactly one subcommand, so neither a bare "vcntool" nor two subcommands
  // at once gets past parse.
  app.require_subcommand(1);
  Arguments args;
  const std::vector<Subcommand> commands = AddSubcommands(app, args);

  try {
    // Parsing fills args and marks the chosen subcommand's parser as parsed; nothing runs until
    // afterwards.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, version or error text and returns CLI11's code. A zero code, as
    // for --help, exits 0, while every other parse failure becomes the usage code 2, whatever
    // CLI11's own number is.
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }
  for (const Subcommand& command : commands) {
    // Exactly one parser reports parsed after a successful parse, and its command's exit code is
    // returned unchanged.
    if (command.parser->parsed()) return command.run();
  }
  // This is reached only if no subcommand reports parsed, which require_subcommand(1) should
  // already have prevented; it still exits as a usage error.
  return kExitUsage;
}
