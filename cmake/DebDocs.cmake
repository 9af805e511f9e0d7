# Run by CPack on the staged tree before it is packed: what Debian wants of a
# package and a plain install does not have. The manual page is compressed
# (-n: no name or time stamp inside, so each build packs the same bytes); the
# copyright file, which carries the licence's text, and the changelog take the
# place of LICENSE; the binary loses the sections strip leaves (the compiler's
# name, the notes), as Debian's own packages do.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/${CPACK_BV_DOCDIR})
file(COPY ${CPACK_BV_DEB_DOCS}/copyright ${CPACK_BV_DEB_DOCS}/changelog DESTINATION ${doc})
file(REMOVE ${doc}/LICENSE)
execute_process(COMMAND gzip -9nf ${root}/${CPACK_BV_MANPAGE} ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
file(COPY_FILE ${CPACK_BV_DEB_DOCS}/lintian-overrides ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
execute_process(COMMAND ${CPACK_BV_STRIP} --remove-section=.comment --remove-section=.note ${root}/${CPACK_BV_BINARY}
                COMMAND_ERROR_IS_FATAL ANY)
