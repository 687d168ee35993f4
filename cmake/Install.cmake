# Installs the layer alone, for find_package(scenario).
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/scenario)

set_target_properties(scenario_triggers PROPERTIES EXPORT_NAME triggers)
install(TARGETS scenario_triggers EXPORT scenario FILE_SET HEADERS)
install(EXPORT scenario NAMESPACE scenario:: FILE scenarioConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(scenarioConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/scenarioConfigVersion.cmake DESTINATION ${package_dir})
