# Texts and pictures are compiled into the program: a small tool, built first, checks each file
# and writes it out as C++ constants. A missing or malformed file stops the build with a message
# naming it.

# The tool is the target embed_texts of tools/.

set(ORBILUNE_EMBED_NAMESPACE orbilune::embedded)

# DIR/01.txt .. DIR/<COUNT>.txt into the list OUT.
function(numbered_text_files out count dir)
    set(files)
    foreach(i RANGE 1 ${count})
        if(i LESS 10)
            list(APPEND files ${dir}/0${i}.txt)
        else()
            list(APPEND files ${dir}/${i}.txt)
        endif()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A table of texts DIR/01.txt .. DIR/<COUNT>.txt as `const std::string_view SYMBOL[COUNT]`.
function(orbilune_embed_table target symbol count dir)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
    numbered_text_files(inputs ${count} ${dir})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/embedded
        COMMAND embed_texts texts ${out} ${ORBILUNE_EMBED_NAMESPACE} ${symbol} ${count} ${dir}
        DEPENDS embed_texts ${inputs}
        COMMENT "Embedding the texts of ${dir}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()

# A table of texts with a verdict (heading, "Вердикт: …", empty line, text), each MIN to MAX
# characters, checked line by line, as `const std::string_view SYMBOL[COUNT]`.
function(orbilune_embed_verdicts target symbol count dir minimum maximum)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
    numbered_text_files(inputs ${count} ${dir})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/embedded
        COMMAND embed_texts verdicts ${out} ${ORBILUNE_EMBED_NAMESPACE} ${symbol} ${count} ${dir} ${minimum} ${maximum}
        DEPENDS embed_texts ${inputs}
        COMMENT "Embedding and checking the texts of ${dir}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()

# A table of articles (heading, empty line, text in paragraphs), each text MIN to MAX characters,
# as `const std::string_view SYMBOL[COUNT]`, whole files with their headings.
function(orbilune_embed_articles target symbol count dir minimum maximum)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
    numbered_text_files(inputs ${count} ${dir})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/embedded
        COMMAND embed_texts articles ${out} ${ORBILUNE_EMBED_NAMESPACE} ${symbol} ${count} ${dir} ${minimum} ${maximum}
        DEPENDS embed_texts ${inputs}
        COMMENT "Embedding and checking the articles of ${dir}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()

# The name dictionary: three shard files as sorted `NameRecord kNameShard1..3[]`.
function(orbilune_embed_names target shard1 shard2 shard3)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/name_shards.cpp)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/embedded
        COMMAND embed_texts names ${out} ${ORBILUNE_EMBED_NAMESPACE} ${shard1} ${shard2} ${shard3}
        DEPENDS embed_texts ${shard1} ${shard2} ${shard3}
        COMMENT "Embedding the name dictionary"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()

# Several files as one array `const EmbeddedFile SYMBOL[]`, in the order given.
function(orbilune_embed_files target symbol)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/embedded
        COMMAND embed_texts files ${out} ${ORBILUNE_EMBED_NAMESPACE} ${symbol} ${ARGN}
        DEPENDS embed_texts ${ARGN}
        COMMENT "Embedding ${symbol}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()
