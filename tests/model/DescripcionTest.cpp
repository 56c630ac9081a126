#include "model/project/Descripcion.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LeerBDL.h"
#include "platform/FallosPrograma.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using pruebas::InstalacionModelo;

class DescripcionTest : public InstalacionModelo {
 protected:
  static std::string atributo(Descripcion& d, const std::string& n) {
    std::string v = "sin tocar";
    d.dameAtributoTexto(n, v);
    return v;
  }
  // Reads the DESCRIPTION record `nombre` of a text into d.
  static void leer(Descripcion& d, const std::string& texto, const std::string& nombre) {
    const LeerBDL todo = LeerBDL::desdeTexto(texto);
    LeerBDL registro(todo, "DESCRIPTION", nombre);
    d.leerBDL(&registro);
  }
};

TEST_F(DescripcionTest, RegistroDeUnProyectoNuevo) {
  Descripcion d("Defecto");
  EXPECT_EQ(texto([&](std::ostream& f) { d.escribirBDL(f); }),
            "\"Defecto\" = DESCRIPTION\n"
            "    PROJECTNAME    = \"\"\n"
            "    COMMUNITY      = \"\"\n"
            "    LOCALITY       = \"\"\n"
            "    ADDRESS        = \"\"\n"
            "    AUTHOR         = \"\"\n"
            "    AUTHOR-VALUE   = \"\"\n"
            "    E-MAIL         = \"\"\n"
            "    PHONE          = \"000000000\"\n"
            "    COMON-LOCALITY = \"\"\n"
            "    ANGLE          =  0.000000\n"
            "    ..\n");
  Descripcion otra("Vivienda");
  EXPECT_EQ(atributo(otra, "NombreProyecto"), "Vivienda");
}

TEST_F(DescripcionTest, RegistroYBloqueDeCumplimiento) {
  Descripcion d("Casa Pérez");
  d.ponAtributoTexto("Comunidad", "Euskadi");
  d.ponAtributoTexto("LocalidadDireccion", "Getxo");
  d.ponAtributoTexto("Direccion", "Calle Mayor 1");
  d.ponAtributoTexto("Autor", "Ana Ruiz");
  d.ponAtributoTexto("AutorCalificacion", "Estudio AR");
  d.ponAtributoTexto("CorreoElectronico", "ana@ar.es");
  d.ponAtributoTexto("Telefono", "+34 0944 123");
  d.ponAtributoTexto("Localidad", "Bilbao");
  d.ponAtributoTexto("Ángulo", "12.5");
  EXPECT_EQ(texto([&](std::ostream& f) { d.escribirBDL(f); }),
            "\"Casa Pérez\" = DESCRIPTION\n"
            "    PROJECTNAME    = \"Casa Pérez\"\n"
            "    COMMUNITY      = \"Euskadi\"\n"
            "    LOCALITY       = \"Getxo\"\n"
            "    ADDRESS        = \"Calle Mayor 1\"\n"
            "    AUTHOR         = \"Ana Ruiz\"\n"
            "    AUTHOR-VALUE   = \"Estudio AR\"\n"
            "    E-MAIL         = \"ana@ar.es\"\n"
            "    PHONE          = \"+34 0944 123\"\n"
            "    COMON-LOCALITY = \"Bilbao\"\n"
            "    ANGLE          =  12.500000\n"
            "    ..\n");
  EXPECT_EQ(texto([&](std::ostream& f) { d.escribirCalculo(f); }),
            "    \"Datos generales\" = COMPLIANCE\n"
            "          C-PROJ-NAME      = *Casa Pérez*\n"
            "          C-PROJ-ADDRESS   = *Calle Mayor 1*\n"
            "          C-DOCU-AUTHOR    = *Ana Ruiz*\n"
            "          C-C-AUTOR-PROY   = *Estudio AR*\n"
            "          C-C-AUTOR-E-MAIL = *ana@ar.es*\n"
            "          C-DOCU-AUTHOR-PH = *+34 0944 123*\n"
            "          ..\n\n");
  Descripcion vacia("Defecto");
  vacia.ponAtributoTexto("Telefono", "");
  EXPECT_NE(texto([&](std::ostream& f) { vacia.escribirCalculo(f); }).find("C-DOCU-AUTHOR-PH = **\n"),
            std::string::npos);

  std::vector<std::string> fila;
  d.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"Casa Pérez", "Getxo", "Calle Mayor 1", "Ana Ruiz",
                                            "Estudio AR", "ana@ar.es", "Euskadi", "+34 0944 123"}));
  std::vector<std::string> informe;
  d.escribirInforme(informe, nullptr);
  EXPECT_EQ(informe.size(), 12u);
}

// "Localidad" reads back what it sets (the climate locality); the
// address's locality has a name of its own.
TEST_F(DescripcionTest, LocalidadSeLeeComoSePone) {
  Descripcion d("Defecto");
  d.ponAtributoTexto("Localidad", "Sevilla");
  d.ponAtributoTexto("LocalidadDireccion", "Dos Hermanas");
  EXPECT_EQ(atributo(d, "Localidad"), "Sevilla");
  EXPECT_EQ(atributo(d, "LocalidadDireccion"), "Dos Hermanas");
  plataforma::FallosGrabados fallos;
  EXPECT_EQ(atributo(d, "Otra"), "sin tocar");
  EXPECT_EQ(fallos.vistos().size(), 1u);
}

TEST_F(DescripcionTest, AnguloFueraDeRango) {
  for (const char* t : {"400", "norte"}) {
    Descripcion d("Defecto");
    d.ponAtributoTexto("Ángulo", "30");
    EXPECT_EQ(atributo(d, "Ángulo"), "30.00");
    EXPECT_EQ(d.colorAngulo, ESTADO_ENTRADO);
    d.ponAtributoTexto("Ángulo", t);
    EXPECT_EQ(atributo(d, "Ángulo"), "0.00");
    EXPECT_EQ(d.colorAngulo, ESTADO_ERRONEO);
  }
  EXPECT_EQ(avisos.cuantos(), 1u);  // only the number out of range shows a box
}

// Reading keeps what a record lacks; writing keeps client, observations and
// country, so that they survive a save and reopen.
TEST_F(DescripcionTest, LeerYVolverAEscribir) {
  const std::string proyecto =
      "\"Obra\" = DESCRIPTION\n"
      "    PROJECTNAME    = \"Obra nueva\"\n"
      "    LOCALITY       = \"Getxo\"\n"
      "    PHONE          = \"0034944\"\n"
      "    COMON-LOCALITY = \"Bilbao\"\n"
      "    ANGLE          =  45.000000\n"
      "    CLIENT-NAME    = \"Comunidad de vecinos\"\n"
      "    OBSERVATIONS   = \"Sin garaje\"\n"
      "    COUNTRY        = \"España\"\n"
      "    ..\n";
  Descripcion d("Defecto");
  d.comunidad = "previa";
  leer(d, proyecto, "Obra");
  EXPECT_EQ(d.nombreProyecto, "Obra nueva");
  EXPECT_EQ(d.colorNombreProyecto, ESTADO_LEIDO);
  EXPECT_EQ(d.comunidad, "previa");
  EXPECT_EQ(d.colorComunidad, ESTADO_DEFECTO);
  EXPECT_EQ(d.telefono, "0034944");
  EXPECT_EQ(d.colorTelefono, ESTADO_LEIDO);
  EXPECT_EQ(d.localidad, "Bilbao");
  EXPECT_EQ(d.colorLocalidad, ESTADO_DEFECTO);
  EXPECT_FLOAT_EQ(d.angulo, 45);
  EXPECT_EQ(d.colorAngulo, ESTADO_LEIDO);

  d.ponNombre("Obra");
  const std::string escrito = texto([&](std::ostream& f) { d.escribirBDL(f); });
  Descripcion otra("Obra");
  leer(otra, escrito, "Obra");
  EXPECT_EQ(otra.cliente, "Comunidad de vecinos");
  EXPECT_EQ(otra.observaciones, "Sin garaje");
  EXPECT_EQ(otra.pais, "España");
  EXPECT_EQ(otra.comunidad, "previa");
  EXPECT_EQ(texto([&](std::ostream& f) { otra.escribirBDL(f); }), escrito);

  // A record without CLIENT-NAME keeps the previous one.
  leer(otra, "\"Obra\" = DESCRIPTION\n    PROJECTNAME    = \"Otra\"\n    ..\n", "Obra");
  EXPECT_EQ(otra.cliente, "Comunidad de vecinos");
  EXPECT_EQ(otra.nombreProyecto, "Otra");
}

// A double quote typed in a text would end its value in the record: the
// rest of the text was lost on reopening, and an odd one stopped the
// engine's reading of the compliance block. It is written as a single
// quote, and every text reads back whole.
TEST_F(DescripcionTest, UnaComillaDobleEscritaNoCortaElTexto) {
  Descripcion d("Obra");
  d.ponAtributoTexto("NombreProyecto", "Colegio \"San José\"");
  d.ponAtributoTexto("Comunidad", "País \"Vasco");
  d.ponAtributoTexto("Direccion", "Calle \"Mayor\", 3");
  d.ponAtributoTexto("Autor", "\"");
  d.cliente = "Comunidad \"Las Eras\"";
  const std::string escrito = texto([&](std::ostream& f) { d.escribirBDL(f); });
  Descripcion leida("Obra");
  leer(leida, escrito, "Obra");
  EXPECT_EQ(leida.nombreProyecto, "Colegio 'San José'");
  EXPECT_EQ(leida.comunidad, "País 'Vasco");
  EXPECT_EQ(leida.direccion, "Calle 'Mayor', 3");
  EXPECT_EQ(leida.autor, "'");
  EXPECT_EQ(leida.cliente, "Comunidad 'Las Eras'");
  const std::string calculo = texto([&](std::ostream& f) { d.escribirCalculo(f); });
  EXPECT_NE(calculo.find("C-PROJ-NAME      = *Colegio 'San José'*\n"), std::string::npos) << calculo;
  EXPECT_EQ(calculo.find('"', calculo.find("COMPLIANCE")), std::string::npos) << calculo;
}


// The keys the project reader holds a description record to are those its
// writer writes: in each edition and with every optional text given, each
// key written is one of them, and each of them is written in some edition.
TEST_F(DescripcionTest, LasClavesSonLasQueEscribeElRegistro) {
  Descripcion d("Obra");
  d.cliente = "Comunidad de vecinos";
  d.observaciones = "Sin garaje";
  d.pais = "España";
  const std::vector<std::string> claves = Descripcion::claves();
  std::set<std::string> escritas;
  for (unsigned char edicion : {Version::kVatro, Version::kPelmar}) {
    Version::dameInstancia()->ponVersion(edicion);
    std::istringstream lineas(texto([&](std::ostream& f) { d.escribirBDL(f); }));
    std::string linea;
    std::getline(lineas, linea);  // the head
    while (std::getline(lineas, linea)) {
      const std::size_t igual = linea.find('=');
      if (igual == std::string::npos) continue;
      std::istringstream palabra(linea.substr(0, igual));
      std::string clave;
      palabra >> clave;
      EXPECT_NE(std::find(claves.begin(), claves.end(), clave), claves.end()) << clave;
      escritas.insert(clave);
    }
  }
  EXPECT_EQ(escritas, std::set<std::string>(claves.begin(), claves.end()));
}
}  // namespace

namespace {

// The peak-load edition keeps the design levels in the record, so that a
// saved project opens with the levels it was calculated with; the other
// editions write the record without them.
TEST_F(DescripcionTest, NivelesDeDisenoEnElRegistroDeLaEdicionDeCargas) {
  Descripcion d("Obra");
  d.nivel2 = true;
  d.inviernoNivel2 = 97.5f;
  d.veranoNivel2 = 2.5f;
  EXPECT_EQ(texto([&](std::ostream& f) { d.escribirBDL(f); }).find("DESIGN-LEVEL"), std::string::npos);
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  const std::string escrito = texto([&](std::ostream& f) { d.escribirBDL(f); });
  EXPECT_NE(escrito.find("    DESIGN-LEVEL2  = YES\n    DESIGN-LEVEL3  = NO\n"), std::string::npos);
  EXPECT_NE(escrito.find("    DL2-WINTER     =  97.500000\n"), std::string::npos);
  Descripcion otra("Obra");
  leer(otra, escrito, "Obra");
  EXPECT_TRUE(otra.nivel2);
  EXPECT_FALSE(otra.nivel3);
  EXPECT_FLOAT_EQ(otra.inviernoNivel1, 99);
  EXPECT_FLOAT_EQ(otra.veranoNivel1, 1);
  EXPECT_FLOAT_EQ(otra.inviernoNivel2, 97.5f);
  EXPECT_FLOAT_EQ(otra.veranoNivel2, 2.5f);
  EXPECT_EQ(texto([&](std::ostream& f) { otra.escribirBDL(f); }), escrito);
}

}  // namespace
