# Writes the bytes of ENTRADA as a C++ array, the body of CatalogoEmbebido for IDIOMA:
#   cmake -DENTRADA=tarvel_de.qm -DSALIDA=catalogo_de.cpp -DIDIOMA=kAleman -P embeber.cmake
file(READ "${ENTRADA}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${SALIDA}.tmp"
     "// Generated from ${ENTRADA}: do not edit.\n"
     "#include \"engine/catalogos_embebidos.h\"\n\n"
     "namespace tarvel {\nnamespace {\n"
     "const unsigned char kCatalogo[] = {${bytes}};\n"
     "}\n"
     "std::span<const unsigned char> Catalogo_${IDIOMA}() { return kCatalogo; }\n"
     "}  // namespace tarvel\n")
file(RENAME "${SALIDA}.tmp" "${SALIDA}")
