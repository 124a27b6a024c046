# Finishes the built site (web/CMakeLists.txt): the service worker gets the
# list of the site's files and a digest of them all, and every file named in
# COMPRESSED (a comma-separated list) gets a gzip copy beside it (FILE.gz), made without a name or
# time in its header so that a build is the same every time.
#
#   cmake -DSITE=DIR -DSERVICE_WORKER=sw.js -DGZIP=gzip -DCOMPRESSED=a,b -P finish_site.cmake

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(FILTER files EXCLUDE REGEX "(^sw\\.js|\\.gz)$")
list(SORT files)
set(digests "")
set(listed "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND listed "  '${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 ORVALE_SITE_VERSION)
set(ORVALE_SITE_FILES "${listed}")
configure_file(${SERVICE_WORKER} ${SITE}/sw.js @ONLY)
file(TOUCH ${SITE}/sw.js)  # made now, even when unchanged

string(REPLACE "," ";" compressed "${COMPRESSED}")
foreach(file ${compressed})
  execute_process(COMMAND ${GZIP} -9 -n -c ${SITE}/${file} OUTPUT_FILE ${SITE}/${file}.gz RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endforeach()
