# The build refuses a malformed article: run as
#   cmake -DEMBED=<embed_texts> -DWORK=<scratch folder> -P embed_articles_test.cmake
# Each case writes one file 01.txt and expects embed_texts to fail naming the fault, or to pass.

set(good_text "Солнце в Овне\n\nПервый абзац.\n\nВторой абзац.\n")

function(expect_case name text expected)
    set(dir ${WORK}/${name})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    file(WRITE ${dir}/01.txt "${text}")
    execute_process(COMMAND ${EMBED} articles ${dir}/out.cpp ns kTable 1 ${dir} 20 40
                    RESULT_VARIABLE code ERROR_VARIABLE message OUTPUT_QUIET)
    if(expected STREQUAL "")
        if(NOT code EQUAL 0)
            message(FATAL_ERROR "${name}: a good article was refused: ${message}")
        endif()
    elseif(code EQUAL 0 OR NOT message MATCHES "${expected}")
        message(FATAL_ERROR "${name}: expected a refusal with \"${expected}\", got ${code}: ${message}")
    endif()
endfunction()

expect_case(good "${good_text}" "")
expect_case(no_empty_line "Солнце в Овне\nПервый абзац, второй абзац.\n" "an empty line and the text")
expect_case(two_empty_lines_after_heading "Солнце в Овне\n\n\nПервый абзац и второй.\n" "begins on the third line")
expect_case(gap_between_paragraphs "Солнце в Овне\n\nПервый абзац.\n\n\nВторой абзац.\n" "one empty line, not more")
expect_case(too_short "Солнце в Овне\n\nКоротко.\n" "has a text 8 characters long; 20 to 40")
expect_case(too_long "Солнце в Овне\n\nОчень длинный текст, который никак не помещается.\n" "20 to 40 are expected")
expect_case(long_dash "Солнце в Овне\n\nПервый абзац — второй абзац.\n" "U\\+2014")
expect_case(empty_heading "\n\nПервый абзац и второй абзац.\n" "heading on the first line")

# A table whose texts open with a line of their own, as the lunar days with their symbol.
function(expect_lead name text expected)
    set(dir ${WORK}/${name})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    file(WRITE ${dir}/01.txt "${text}")
    execute_process(COMMAND ${EMBED} articles ${dir}/out.cpp ns kTable 1 ${dir} 20 60 "Символ: "
                    RESULT_VARIABLE code ERROR_VARIABLE message OUTPUT_QUIET)
    if(expected STREQUAL "" AND NOT code EQUAL 0)
        message(FATAL_ERROR "${name}: a good article was refused: ${message}")
    elseif(NOT expected STREQUAL "" AND (code EQUAL 0 OR NOT message MATCHES "${expected}"))
        message(FATAL_ERROR "${name}: expected a refusal with \"${expected}\", got ${code}: ${message}")
    endif()
endfunction()

expect_lead(lead_good "1-й лунный день\n\nСимвол: светильник\n\nПервый абзац.\n" "")
expect_lead(lead_missing "1-й лунный день\n\nПервый абзац без символа дня.\n" "begins \"Символ: \"")
expect_lead(lead_not_alone "1-й лунный день\n\nСимвол: светильник\nПервый абзац.\n" "stands alone")
