# Run last by the install: every folder the install put files in, up to the
# prefix, is readable and enterable by every user. install() creates folders
# under the installer's umask, so with umask 077 nobody else could start the
# program.
cmake_policy(VERSION 3.25)
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(folders)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  get_filename_component(dir "${file}" DIRECTORY)
  while(dir MATCHES "^${root}/." AND NOT dir IN_LIST folders)
    list(APPEND folders "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
endforeach()
if(folders)
  file(CHMOD ${folders} DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
