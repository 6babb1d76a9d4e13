# vcntool diff and carry-over as scripts use them: exit codes, stdout and stderr. The files are
# built by write_scan_files (a curated list, a fresh scan of it, an empty list) and vcntool demo.
#
#   cmake -DVCNTOOL=path/to/vcntool -DWRITER=path/to/write_scan_files -DWORK=scratch/folder
#         -P vcntool_rescan_contract.cmake

if(NOT VCNTOOL OR NOT WRITER OR NOT WORK)
  message(FATAL_ERROR "Pass -DVCNTOOL=<binary> -DWRITER=<write_scan_files> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/vcntool_contract_helpers.cmake")

execute_process(COMMAND "${WRITER}" "${WORK}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "write_scan_files failed; nothing can be checked")
endif()
vcntool(0 demo demo.vcn)

# The count line of a diff: satellites, transponders, then services.
function(counts variable satellites transponders services)
  set(${variable} "satellites: ${satellites}; transponders: ${transponders}; services: ${services}\n"
      PARENT_SCOPE)
endfunction()
counts(no_change "0 added, 0 removed, 0 changed" "0 added, 0 removed"
       "0 added, 0 removed, 0 renamed, 0 moved, 0 PIDs changed, 0 CA flag changed, 0 lock changed, 0 favourites changed")
set(rescan_services
    "10 added, 8 removed, 3 renamed, 2 moved, 1 PIDs changed, 1 CA flag changed")

# --- Usage -------------------------------------------------------------------------------------
vcntool(2 diff reference.vcn)
vcntool(2 carry-over reference.vcn)
vcntool(2 carry-over reference.vcn rescan.vcn demo.vcn)
vcntool(2 diff --dry-run reference.vcn rescan.vcn)
vcntool(2 carry-over --json reference.vcn rescan.vcn)
vcntool(0 --help)
expect_contains("help: the matching rules" "${out}" "frequencies\nlie at most 3 MHz apart")
expect_contains("help: diff's pairing" "${out}" "Satellites in use pair by position and side")

# --- diff: 0 for no difference, 1 for some, one line each and a count line ----------------------
# The same file twice: the first open must not keep the second out.
vcntool(0 diff demo.vcn demo.vcn)
expect_equal("diff of a file with itself" "${out}" "${no_change}")
vcntool(0 diff reference.vcn reference.vcn --json)

vcntool(1 diff reference.vcn rescan.vcn)
counts(expected "1 added, 0 removed, 1 changed" "2 added, 1 removed"
       "${rescan_services}, 22 lock changed, 35 favourites changed")
string(REGEX MATCH "[^\n]*\n$" last_line "${out}")
expect_equal("diff of a rescan: the count line" "${last_line}" "${expected}")
expect_contains("diff: a satellite added" "${out}" "satellite added: Newsat (175.0  E)\n")
expect_contains("diff: a satellite changed" "${out}"
                "\nsatellite changed: Satellite 2 (8.7  W): LNB type 0 9750/10600 -> type 2 10000/10750\n")
expect_contains("diff: a transponder removed" "${out}"
                "\ntransponder removed: Satellite 2 (8.7  W) 10700 H\n")
expect_contains("diff: a service renamed" "${out}"
                "\nservice renamed: \"Channel 1\" TV, Satellite 1 (5.0  E) 10700 H, SID 101: \"Channel 1\" -> \"Channel 1 New\"\n")
expect_contains("diff: a service moved" "${out}"
                "\nservice moved: \"Channel 21\" radio, Satellite 1 (5.0  E) 10780 H, SID 101: Satellite 1 (5.0  E) 10780 H -> Satellite 1 (5.0  E) 10797 V\n")
expect_contains("diff: favourites" "${out}"
                ": Fav 2, Fav 4, Fav 5 -> none\n")
expect_equal("diff: stderr" "${err}" "")
set(text "${out}")

# --json: one object, the same changes, the same counts.
vcntool(1 diff reference.vcn rescan.vcn --json)
set(json "${out}")
string(JSON added LENGTH "${json}" services added)
string(JSON renamed_from GET "${json}" services renamed 0 old name)
string(JSON renamed_to GET "${json}" services renamed 0 new name)
string(JSON moved_from GET "${json}" services moved 0 old transponder frequency)
string(JSON moved_to GET "${json}" services moved 0 new transponder frequency)
string(JSON favourites GET "${json}" services favourites 0 old favourites)
string(JSON lnb GET "${json}" satellites changed 0 changed)
string(JSON lock_count GET "${json}" counts services lock)
string(JSON tp_removed GET "${json}" transponders removed 0 satellite name)
expect_equal("json: services added" "${added}" 10)
expect_equal("json: a rename" "${renamed_from} -> ${renamed_to}" "Channel 1 -> Channel 1 New")
expect_equal("json: a move, in kHz" "${moved_from} -> ${moved_to}" "10780000 -> 10797000")
expect_equal("json: groups of a service" "${favourites}" "[ 5 ]")
expect_equal("json: what of a satellite changed" "${lnb}" "[ \"lnb\" ]")
expect_equal("json: counts" "${lock_count}" 22)
expect_equal("json: a transponder's satellite" "${tp_removed}" "Satellite 2")

# --- carry-over: NEW_<target> beside the target, which the editor opens -------------------------
file(MAKE_DIRECTORY "${WORK}/scan")
file(COPY_FILE "${WORK}/rescan.vcn" "${WORK}/scan/rescan.vcn")
vcntool(0 carry-over reference.vcn scan/rescan.vcn --dry-run)
string(CONCAT summary "Matched by service ID: 110\nMatched by name: 2\n"
       "Unmatched in the reference: 8\nUnmatched in the target: 10\n"
       "Favourite group members kept: 55\nFavourite group members dropped: 5\n")
expect_equal("carry-over --dry-run: the summary" "${out}" "${summary}")
if(EXISTS "${WORK}/scan/NEW_rescan.vcn")
  message(SEND_ERROR "carry-over --dry-run wrote a file")
endif()

vcntool(0 carry-over reference.vcn scan/rescan.vcn)
expect_equal("carry-over: the summary, then the save" "${out}" "${summary}NEW_rescan.vcn Created\n")
vcntool(0 check scan/NEW_rescan.vcn)
expect_equal("check of the carried-over file" "${out}" "${open_status_texts}")
# Against the reference only the rescan's own changes remain: locks and groups are back.
vcntool(1 diff reference.vcn scan/NEW_rescan.vcn)
counts(expected "1 added, 0 removed, 1 changed" "2 added, 1 removed"
       "${rescan_services}, 0 lock changed, 0 favourites changed")
string(REGEX MATCH "[^\n]*\n$" last_line "${out}")
expect_equal("diff of the reference and the result" "${last_line}" "${expected}")
# Against the rescan nothing but locks and groups changed.
vcntool(1 diff scan/rescan.vcn scan/NEW_rescan.vcn)
counts(expected "0 added, 0 removed, 0 changed" "0 added, 0 removed"
       "0 added, 0 removed, 0 renamed, 0 moved, 0 PIDs changed, 0 CA flag changed, 22 lock changed, 35 favourites changed")
string(REGEX MATCH "[^\n]*\n$" last_line "${out}")
expect_equal("diff of the rescan and the result" "${last_line}" "${expected}")

# Carried over again from its own result, which the save then replaces, the scan comes out the
# same to the byte.
file(COPY_FILE "${WORK}/scan/NEW_rescan.vcn" "${WORK}/first_result.vcn")
vcntool(0 carry-over scan/NEW_rescan.vcn scan/rescan.vcn)
expect_same_bytes("a carry-over from its own result" "${WORK}/first_result.vcn"
                  "${WORK}/scan/NEW_rescan.vcn")

# A dry run leaves an earlier result as it was; a carry-over from a file onto itself changes
# nothing.
vcntool(0 carry-over empty.vcn scan/rescan.vcn --dry-run)
expect_contains("carry-over from an empty list" "${out}" "Unmatched in the target: 122\n")
expect_same_bytes("an earlier result after a dry run" "${WORK}/first_result.vcn"
                  "${WORK}/scan/NEW_rescan.vcn")
vcntool(0 carry-over demo.vcn demo.vcn)
expect_same_bytes("carry-over of a file onto itself" "${WORK}/demo.vcn" "${WORK}/NEW_demo.vcn")

# --- Refusals: the open's codes, the message, then the refused file's name ----------------------
file(COPY_FILE "${WORK}/reference.vcn" "${WORK}/reference.txt")
vcntool(10 diff reference.txt rescan.vcn)
expect_equal("diff of a .txt file: stderr" "${err}"
             "Error[0] : Wrong File Format.\nvcntool diff: reference.txt was refused.\n")
expect_equal("diff of a .txt file: stdout" "${out}" "")
vcntool(11 diff reference.vcn missing.vcn)
expect_equal("diff of a missing file: stderr" "${err}"
             "Error[1] : Couldn't open VORN channel file.\nvcntool diff: missing.vcn was refused.\n")

file(COPY_FILE "${WORK}/rescan.vcn" "${WORK}/damaged.vcn")
flip_byte("${WORK}/damaged.vcn" 100)
vcntool(14 carry-over reference.vcn damaged.vcn)
expect_contains("carry-over onto a damaged file" "${err}" "Error[4] : Wrong CRC")
vcntool(11 carry-over missing.vcn rescan.vcn)
if(EXISTS "${WORK}/NEW_damaged.vcn" OR EXISTS "${WORK}/NEW_rescan.vcn")
  message(SEND_ERROR "a refused carry-over wrote a file")
endif()

# An earlier NEW_ entry that cannot be replaced (a folder of that name) is Level[8].
file(COPY_FILE "${WORK}/rescan.vcn" "${WORK}/blocked.vcn")
file(MAKE_DIRECTORY "${WORK}/NEW_blocked.vcn")
vcntool(28 carry-over reference.vcn blocked.vcn)
expect_equal("carry-over blocked: stderr" "${err}" "Level[8] : Couldn't create New VCN File.\n")
