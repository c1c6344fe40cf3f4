# The translation catalogs: config/Locale/<code>/LC_MESSAGES/messages.po, compiled by msgfmt into the assets
# folder as .../messages.mo, where the game loads "Locale/<code>/LC_MESSAGES/messages".
#
# tidewell_catalogs() runs after the assets target has copied config/, on every build (msgfmt takes
# milliseconds), so the assets always hold current catalogs whichever target was built. The copied .po files
# are removed there: beside a .mo of the same name they would make the resource name ambiguous.
find_program(TIDEWELL_MSGFMT msgfmt REQUIRED)

function(tidewell_catalogs)
  file(GLOB sources CONFIGURE_DEPENDS ${TIDEWELL_CONFIG_DIR}/Locale/*/LC_MESSAGES/messages.po)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${TIDEWELL_CONFIG_DIR} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    set(output_dir ${TIDEWELL_ASSETS_DIR}/${folder})
    add_custom_command(TARGET tidewell_assets POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${TIDEWELL_MSGFMT} --check -o ${output_dir}/messages.mo ${source}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${output_dir}/messages.po
      COMMENT "Compiling the catalog ${relative}"
      VERBATIM)
  endforeach()
endfunction()
