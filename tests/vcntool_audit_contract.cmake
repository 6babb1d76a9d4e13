# vcntool audit as scripts use it: exit codes, stdout and stderr. The files are built by
# write_contract_files (a clean list, the same with every finding planted) and vcntool demo.
#
#   cmake -DVCNTOOL=path/to/vcntool -DWRITER=path/to/write_contract_files -DWORK=scratch/folder
#         -P vcntool_audit_contract.cmake

include("${CMAKE_CURRENT_LIST_DIR}/vcntool_contract_helpers.cmake")
write_contract_files()
vcntool(0 demo demo.vcn)

# The count line, kind by kind in the order of the report.
function(counts variable without unused crowded repeated unmatched overfull names radio tv)
  math(EXPR total "${without} + ${unused} + ${crowded} + ${repeated} + ${unmatched} + ${overfull} \
                   + ${names} + ${radio} + ${tv}")
  set(${variable} "${total} findings: services without a transponder ${without}, \
transponders of unused satellite slots ${unused}, \
satellites with more than 200 transponders ${crowded}, \
service IDs repeated on a transponder ${repeated}, \
favourite entries matching no service ${unmatched}, favourite groups past 200 entries ${overfull}, \
names with bytes after their end ${names}, radio services with a video PID ${radio}, \
TV services without a video PID ${tv}\n" PARENT_SCOPE)
endfunction()
counts(nothing 0 0 0 0 0 0 0 0 0)

# --- Usage -------------------------------------------------------------------------------------
vcntool(2 audit)
vcntool(2 audit clean.vcn demo.vcn)
vcntool(2 audit --dry-run clean.vcn)
vcntool(0 --help)
expect_contains("help: audit" "${out}" "audit FILE: what to mend")

# --- Nothing found: exit 0 and the count line alone ---------------------------------------------
vcntool(0 audit demo.vcn)
expect_equal("audit of the demo" "${out}" "${nothing}")
expect_equal("audit of the demo: stderr" "${err}" "")
vcntool(0 audit clean.vcn)
expect_equal("audit of a clean list" "${out}" "${nothing}")

# --- Findings: exit 1, a line each, the count line last -----------------------------------------
vcntool(1 audit findings.vcn)
counts(expected 3 2 1 1 3 1 4 1 2)
string(REGEX MATCH "[^\n]*\n$" last_line "${out}")
expect_equal("audit: the count line" "${last_line}" "${expected}")
string(REGEX MATCHALL "\n" line_ends "${out}")
list(LENGTH line_ends lines)
expect_equal("audit: a line a finding and the count line" "${lines}" 19)
foreach(line
        "service without a transponder: slot 1 \"Channel 2\" TV, TpIndex 65535 (none)"
        "service without a transponder: slot 2 \"Channel 3\" TV, TpIndex 600, past the 600 transponders"
        "service without a transponder: slot 3 \"Channel 4\" TV, TpIndex 3, a transponder marked deleted"
        "transponder of an unused satellite slot: transponder 9, 10709 V, on satellite slot 80"
        "satellite with more than 200 transponders: satellite slot 1, Sat 2 (14.0  W): 201 transponders"
        "service ID repeated on a transponder: SID 105 on transponder 5, Sat 3 (15.0  E) 10705 V: slot 5 \"Channel 6\" TV, slot 13 \"Channel 14\" TV"
        "favourite entry matching no service: Fav 2 \"Fav 2\", entry 1: Index 999"
        "favourite group past 200 entries: Fav 5 \"Fav 5\" counts 230; the open keeps the first 200"
        "name with bytes after its end: service slot 11, provider \"Provider 3\""
        "name with bytes after its end: Fav 1, name \"Fav 1\""
        "radio service with a video PID: slot 19 \"Channel 20\" radio, video PID 1234"
        "TV service without a video PID: slot 18 \"Channel 19\" TV, service type 7")
  expect_contains("audit: a finding" "${out}" "${line}\n")
endforeach()
expect_equal("audit with findings: stderr" "${err}" "")

# --json: one object, an array a kind as long as its count.
vcntool(1 audit findings.vcn --json)
set(json "${out}")
string(JSON all ERROR_VARIABLE json_error GET "${json}" counts total)
if(json_error)
  message(FATAL_ERROR "audit --json is not the documented JSON: ${json_error}")
endif()
expect_equal("json: total" "${all}" 18)
string(JSON members LENGTH "${json}" counts)
math(EXPR last_member "${members} - 1")
set(kinds 0)
foreach(i RANGE ${last_member})
  string(JSON key MEMBER "${json}" counts ${i})
  if(NOT key STREQUAL "total")
    string(JSON count GET "${json}" counts ${key})
    string(JSON listed LENGTH "${json}" ${key})
    expect_equal("json: findings under ${key}" "${listed}" "${count}")
    math(EXPR kinds "${kinds} + 1")
  endif()
endforeach()
expect_equal("json: kinds of finding" "${kinds}" 9)
string(JSON reason GET "${json}" servicesWithoutTransponder 2 reason)
string(JSON crowded GET "${json}" crowdedSatellites 0 transponders)
string(JSON twice GET "${json}" repeatedServiceIds 0 services 1 slot)
string(JSON entry GET "${json}" unmatchedFavourites 0 entry)
string(JSON provider GET "${json}" namesWithBytesAfterEnd 1 field)
expect_equal("json: a transponder marked deleted" "${reason}" "markedDeleted")
expect_equal("json: a crowded satellite" "${crowded}" 201)
expect_equal("json: the second service with a repeated ID" "${twice}" 13)
expect_equal("json: an entry matching no service" "${entry}" 999)
expect_equal("json: a provider's name" "${provider}" "provider")
vcntool(0 audit clean.vcn --json)
string(JSON all GET "${out}" counts total)
expect_equal("json of a clean list: total" "${all}" 0)

# The editor opens the file with findings as it opens any other; a save of it no longer holds the
# favourite entries the open dropped, but still the services it left without a transponder.
vcntool(0 check findings.vcn)
vcntool(0 resave findings.vcn)
vcntool(1 audit NEW_findings.vcn)
string(REGEX MATCH "[^\n]*\n$" last_line "${out}")
counts(expected 3 2 1 1 0 0 4 1 2)
expect_equal("audit after the editor's save: the count line" "${last_line}" "${expected}")

# --- Refusals: the open's codes and messages, nothing on stdout ---------------------------------
file(COPY_FILE "${WORK}/findings.vcn" "${WORK}/findings.txt")
vcntool(10 audit findings.txt)
expect_equal("audit of a .txt file: stderr" "${err}" "Error[0] : Wrong File Format.\n")
expect_equal("audit of a .txt file: stdout" "${out}" "")
vcntool(11 audit missing.vcn --json)
expect_equal("audit of a missing file: stderr" "${err}"
             "Error[1] : Couldn't open VORN channel file.\n")
expect_equal("audit --json of a missing file: stdout" "${out}" "")
file(COPY_FILE "${WORK}/findings.vcn" "${WORK}/damaged.vcn")
flip_byte("${WORK}/damaged.vcn" 100)
vcntool(14 audit damaged.vcn)
expect_equal("audit of a damaged file: stderr" "${err}"
             "Error[4] : Wrong CRC, The file is corrupted!\n")
expect_equal("audit of a damaged file: stdout" "${out}" "")

# A report that could not be written is neither "nothing found" nor "something found".
if(EXISTS /dev/full)
  execute_process(COMMAND "${VCNTOOL}" audit findings.vcn WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE code OUTPUT_FILE /dev/full ERROR_VARIABLE stderr)
  expect_equal("audit into a full disk: exit" "${code}" 3)
  expect_equal("audit into a full disk: stderr" "${stderr}" "vcntool: could not write the output.\n")
endif()
