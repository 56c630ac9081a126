/*
 * Writes a small XML library through the wrapper, reads it back and checks names, attributes, text
 * and encoding, then tries files that cannot be opened, parsed or saved. The wrapper works on a
 * pugixml document owned by the caller, which must outlive it and the node handles it returns.
 */
#include "core/DocumentoXML.h"
#include "tests/support/TemporalTest.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentoXML, IdaYVuelta) {
  pruebas::CarpetaTemporal tmp;
  {
    // This document dies with the block, so what is checked later can only come from the file.
    pugi::xml_document doc;
    DocumentoXML xml(doc);
    xml.anadirNodoRaiz("Libreria");  // an empty document gets its root
    pugi::xml_node materiales = xml.anadirNodoRaiz("Materiales");
    pugi::xml_node m = xml.anadirNodo(materiales, "Material");
    // The letter m is no hexadecimal digit, so it ends the escape \xA1.
    xml.ponAtributo(m, "nombre", "Ladrillo cer\xC3\xA1mico");
    xml.ponAtributo(m, "conductividad", "0.5");
    xml.ponAtributo(m, "conductividad", "0.85");  // set again: one attribute
    xml.ponTexto(xml.anadirNodo(m, "Descripcion"), "a < b & \"c\"");
    xml.anadirNodoRaiz("Vidrios");
    ASSERT_TRUE(xml.guardar(tmp.fichero("lib.xml")));
  }
  EXPECT_EQ(tmp.leer("lib.xml").rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

  pugi::xml_document doc;
  DocumentoXML xml(doc);
  ASSERT_TRUE(xml.abrir(tmp.fichero("LIB.XML")));  // found without regard to case
  EXPECT_STREQ(xml.dameRaiz().name(), "Libreria");
  pugi::xml_node m = xml.dameNodo("Materiales").child("Material");
  EXPECT_STREQ(m.attribute("nombre").value(), "Ladrillo cer\xC3\xA1mico");
  EXPECT_STREQ(m.attribute("conductividad").value(), "0.85");
  // Two attributes, nombre and conductividad: the second ponAtributo replaced the value 0.5
  // instead of adding a third.
  EXPECT_EQ(std::distance(m.attributes_begin(), m.attributes_end()), 2);
  EXPECT_STREQ(m.child("Descripcion").text().get(), "a < b & \"c\"");
  // Positions count from 0 among the children of the root: Materiales is 0, Vidrios 1, and 2 is
  // past the end.
  EXPECT_STREQ(xml.dameNodo(1).name(), "Vidrios");
  // A node that is not there is an empty node.
  EXPECT_FALSE(xml.dameNodo("Marcos"));
  EXPECT_FALSE(xml.dameNodo(2));
}

TEST(DocumentoXML, FicherosQueNoSeLeen) {
  pruebas::CarpetaTemporal tmp;
  pugi::xml_document doc;
  DocumentoXML xml(doc);
  EXPECT_FALSE(xml.abrir(tmp.fichero("no.xml")));
  EXPECT_FALSE(xml.dameError().empty());
  tmp.escribir("malo.xml", "<a><b></a>");
  EXPECT_FALSE(xml.abrir(tmp.fichero("malo.xml")));
  EXPECT_FALSE(xml.dameError().empty());
  // After a failed parse no partial tree is left to read.
  EXPECT_FALSE(xml.dameRaiz());
  // Windows-1252 text that is not UTF-8 is read as such.
  tmp.escribir("cp.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"cer\xE1mico\"/>");
  ASSERT_TRUE(xml.abrir(tmp.fichero("cp.xml")));
  EXPECT_STREQ(xml.dameRaiz().attribute("n").value(), "cer\xC3\xA1mico");
  // Saving does not create the folders that are missing.
  EXPECT_FALSE(xml.guardar(tmp.fichero("no/hay/carpeta.xml")));
}

} // namespace
