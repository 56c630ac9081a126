#include "model/project/Ciudad.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using pruebas::InstalacionModelo;

class CiudadTest : public InstalacionModelo {
 protected:
  // Writes the localities file and loads the database from it.
  Ciudad* cargar(const std::string& fichero, const std::string& texto) {
    tmp.escribir("met/" + fichero, texto);
    Ciudad::liberar();
    return Ciudad::dameInstancia();
  }
  static std::string texto(Ciudad* c, const std::string& atributo) {
    std::string v = "sin tocar";
    c->dameAtributoTexto(atributo, v);
    return v;
  }
  static float real(Ciudad* c, const std::string& atributo) {
    float v = 12345;
    c->dameAtributoReal(atributo, v);
    return v;
  }
  static int entero(Ciudad* c, const std::string& atributo) {
    int v = -7;
    c->dameAtributoEntero(atributo, v);
    return v;
  }
};

const char* kMadrid =
    "Madrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n";

// One record of every format, read with its edition and language.
TEST_F(CiudadTest, CadaFormatoLeeSusCampos) {
  struct Caso {
    unsigned char version, idioma;
    const char* fichero;
    const char* linea;
    // expected
    const char* fichero_, *zona, *codZona, *provincia, *corta, *referencia;
    float latitud, longitud, altitud, longitudRef, sevInv, sevVer, temperatura;
    int numeroZona, region;
    bool peninsular;
    std::array<float, 12> calefaccion;
  };
  const std::array<float, 12> cero{};
  const std::array<float, 12> invierno{1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1};
  const Caso casos[] = {
      {0, 0, "Localidades", kMadrid, "Madrid.met", "D3", "", "", "", "", 40.4f, -3.7f, 589, 15,
       1.12f, 1.05f, 15.0f, 4, 7, true, invierno},
      {0, 2, "LocalChile",
       "Madrid, zonaChile3.met, -33.45, -70.66, 570, -60, 000111111100, 111000000001, Zona 3, 3\n",
       "zonaChile3.met", "Zona 3", "3", "", "", "", -33.45f, -70.66f, 570, -60, 0, 0, 0, 0, 0, false,
       {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {1, 0, "LocalidadesDN",
       "Madrid, extra, almeria.met, 36.84, -2.46, 16, 15, 111000000001, 000001111000, A4\n",
       "almeria.met", "A4", "", "", "", "", 36.84f, -2.46f, 16, 15, 0, 0, 0, 0, 0, false,
       {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {6, 1, "LocalidadesDN",
       "Madrid, MAD, Provincia de Madrid, extra, Toledo, m.met, 40.4, -3.7, 15, 0.3, 1.5\n", "m.met",
       "", "", "Provincia de Madrid", "MAD", "Toledo", 40.4f, -3.7f, 0, 15, 0.3f, 1.5f, 0, 0, 0,
       false, cero},
      {7, 0, "LocalidadesTm", "Madrid, extra, lisboa.met, 38.7, -9.1, 0\n", "lisboa.met", "", "",
       "", "", "", 38.7f, -9.1f, 0, 0, 0, 0, 0, 0, 0, false, cero},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero + std::string(" mode ") + std::to_string(c.version));
    Version::dameInstancia()->ponVersion(c.version);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    Ciudad* db = cargar(c.fichero, std::string("1\n") + c.linea);
    ASSERT_EQ(db->dameNumeroCiudades(), 1u);
    db->ponAtributo("Ciudad", "Madrid");
    EXPECT_EQ(texto(db, "Fichero"), c.fichero_);
    EXPECT_EQ(texto(db, "Zona"), c.zona);
    EXPECT_EQ(texto(db, "Cod Zona"), c.codZona);
    EXPECT_EQ(texto(db, "Provincia"), c.provincia);
    EXPECT_EQ(texto(db, "Localidad Corta"), c.corta);
    EXPECT_EQ(texto(db, "LocalidadRef"), c.referencia);
    EXPECT_FLOAT_EQ(real(db, "Latitud"), c.latitud);
    EXPECT_FLOAT_EQ(real(db, "Longitud"), c.longitud);
    EXPECT_FLOAT_EQ(real(db, "Altitud"), c.altitud);
    EXPECT_FLOAT_EQ(real(db, "LongitudRef"), c.longitudRef);
    EXPECT_FLOAT_EQ(real(db, "Sev inv"), c.sevInv);
    EXPECT_FLOAT_EQ(real(db, "Sev ver"), c.sevVer);
    EXPECT_FLOAT_EQ(real(db, "Temperatura media"), c.temperatura);
    EXPECT_EQ(entero(db, "Zona climática"), c.numeroZona);
    EXPECT_EQ(entero(db, "Codigo region murvane"), c.region);
    EXPECT_EQ(db->esPeninsular(), c.peninsular);
    std::array<float, 12> meses{};
    meses.fill(9);
    db->dameMeses("Meses calefacción", meses);
    EXPECT_EQ(meses, c.calefaccion);
  }
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(CiudadTest, LocalidadesLeeTodosSusCampos) {
  Ciudad* db = cargar("Localidades", std::string("1, comunidad\n") + kMadrid);
  db->ponAtributo("Ciudad", "Madrid");
  EXPECT_FLOAT_EQ(real(db, "demCalUni"), 60.5f);
  EXPECT_FLOAT_EQ(real(db, "demRefUni"), 10.5f);
  EXPECT_FLOAT_EQ(real(db, "demCalBlo"), 40.5f);
  EXPECT_FLOAT_EQ(real(db, "demRefBlo"), 8.5f);
  EXPECT_EQ(entero(db, "Codigo ciudad murvane"), 28);
  EXPECT_EQ(entero(db, "Meses"), 12);
  std::array<float, 12> verano{};
  db->dameMeses("Meses refrigeración", verano);
  EXPECT_EQ(verano, (std::array<float, 12>{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}));
  // Texts with the user's decimal separator.
  plataforma::ponSeparadorDecimal(',');
  EXPECT_EQ(texto(db, "Latitud"), "40,40");
  EXPECT_EQ(texto(db, "Sev inv"), "1,12");
  EXPECT_EQ(texto(db, "Longitud"), "-3,70000004768372");
  plataforma::ponSeparadorDecimal('.');
  EXPECT_EQ(texto(db, "Latitud"), "40.40");
  EXPECT_EQ(texto(db, "Altitud"), "589.00");
  EXPECT_EQ(texto(db, "LongitudRef"), "15");
  EXPECT_EQ(texto(db, "Localidad"), "Madrid");
  EXPECT_EQ(texto(db, "Otra cosa"), "");
  EXPECT_FLOAT_EQ(real(db, "Otra cosa"), 12345);
  EXPECT_EQ(entero(db, "Otra cosa"), -7);
}

TEST_F(CiudadTest, SinLocalidadActualLasConsultasLoDicen) {
  Ciudad* db = cargar("Localidades", std::string("1\n") + kMadrid);
  EXPECT_EQ(texto(db, "Ciudad"), "Ninguno");
  EXPECT_EQ(real(db, "Latitud"), Ciudad::kSinLocalidad);
  EXPECT_FALSE(db->esPeninsular());
  EXPECT_EQ(entero(db, "Meses"), -7);
  EXPECT_EQ(texto(db, "Zona"), "sin tocar");
  std::array<float, 12> meses;
  meses.fill(9);
  db->dameMeses("Meses calefacción", meses);
  EXPECT_EQ(meses[0], 9);

  // A name the file lacks is accepted and behaves as no locality.
  db->ponAtributo("Ciudad", "Atlantis");
  EXPECT_EQ(texto(db, "Ciudad"), "Atlantis");
  EXPECT_EQ(real(db, "Altitud"), Ciudad::kSinLocalidad);
  db->ponAtributo("Otra", "Madrid");
  EXPECT_EQ(texto(db, "Ciudad"), "Atlantis");
  db->ponAtributo("Ciudad", "Madrid");
  EXPECT_FLOAT_EQ(real(db, "Altitud"), 589);
}

TEST_F(CiudadTest, GruposCabecerasYNombres) {
  const std::string linea = "Madrid, a.met, 1, 2, 3, 4, 111111111111, 000000000000, 0, 0, P, D3, 1, 0, 0, 0, 0, 0, 0, 0\n";
  auto con = [&](std::string nombre, std::string zona) {
    std::string l = linea;
    l.replace(0, 6, nombre);
    l.replace(l.find("D3"), 2, zona);
    return l;
  };
  Ciudad* db = cargar("Localidades",
                      "Comentario: no es una cuenta\n"
                      "3 localidades del centro, 99\n" +
                          con("Toledo", "C4") + con("Madrid ", "D3") + con("Madrid", "d3") +
                          "1\n" + con("Toledo", "E1") + con("Pueblo_Localidad", "C4") +
                          "2\n" + con("Sin fin", "C4"));
  std::vector<std::string> nombres{"previo"};
  db->listarCiudades(nombres);
  // The comment line counts no records, so "Pueblo_Localidad" is read as a
  // header; the last group stops at the end of the file.
  EXPECT_EQ(nombres, (std::vector<std::string>{"previo", "Toledo", "Madrid ", "Madrid", "Toledo", "Sin fin"}));

  // The trailing blank belongs to the name; the first record of a name wins.
  db->ponAtributo("Ciudad", "Madrid");
  EXPECT_EQ(texto(db, "Zona"), "d3");
  db->ponAtributo("Ciudad", "Toledo");
  EXPECT_EQ(texto(db, "Zona"), "C4");
  EXPECT_EQ(db->buscarCiudad("toledo"), nullptr);
  ASSERT_NE(db->buscarCiudad("Madrid "), nullptr);
  EXPECT_EQ(db->buscarCiudad("Madrid ")->zona, "D3");

  std::vector<std::string> zonas{"c4"};
  db->listarValores("Zonas", zonas);
  EXPECT_EQ(zonas, (std::vector<std::string>{"c4", "D3", "E1"}));
  std::vector<std::string> nada;
  db->listarValores("Otra", nada);
  db->listarFiltrado("Otra", "C4", nada);
  EXPECT_TRUE(nada.empty());

  std::vector<std::string> deC4;
  db->listarFiltrado("Zonas", "C4", deC4);
  EXPECT_EQ(deC4, (std::vector<std::string>{"Toledo", "Sin fin"}));
  std::vector<std::string> ficheros;
  db->listarAtributo("Fichero", ficheros);
  EXPECT_EQ(ficheros, std::vector<std::string>(5, "a.met"));
}

TEST_F(CiudadTest, TodasLasZonasSalvoLasLocalidadesGenericas) {
  const std::string resto = ", a.met, 1, 2, 3, 4, 111111111111, 000000000000, 0, 0, P, D3, 1, 0, 0, 0, 0, 0, 0, 0\n";
  Ciudad* db = cargar("Localidades", "3\nMadrid" + resto + "D3_Localidad" + resto + "Getafe" + resto);
  std::vector<std::string> todas;
  db->listarFiltrado("Zonas", "-- Todas --", todas);
  EXPECT_EQ(todas, (std::vector<std::string>{"Madrid", "Getafe"}));
  std::vector<std::string> d3;
  db->listarFiltrado("Zonas", "D3", d3);
  EXPECT_EQ(d3.size(), 3u);
}

TEST_F(CiudadTest, ProvinciasDelFormatoQueLasTiene) {
  Version::dameInstancia()->ponVersion(6);
  Ciudad* db = cargar("LocalidadesDN",
                      "3\n"
                      "Getafe, G, Madrid, x, Madrid, g.met, 40.3, -3.7, 15, 1, 1\n"
                      "Madrid, M, madrid, x, Madrid, m.met, 40.4, -3.7, 15, 1, 1\n"
                      "Toledo, T, Toledo, x, Toledo, t.met, 39.9, -4.0, 15, 1, 1\n");
  std::vector<std::string> provincias;
  db->listarValores("Provincias", provincias);
  EXPECT_EQ(provincias, (std::vector<std::string>{"Madrid", "Toledo"}));
  std::vector<std::string> deMadrid;
  db->listarFiltrado("Localidades", "Madrid", deMadrid);
  EXPECT_EQ(deMadrid, (std::vector<std::string>{"Getafe"}));
}

// A line that lacks fields or whose number does not read is refused with
// its line number; the other lines load.
TEST_F(CiudadTest, LineasMalasSeRechazanConSuNumero) {
  Ciudad* db = cargar("Localidades",
                      "$ localidades\n"
                      "4\n" + std::string(kMadrid) +
                          "Corta, c.met, 40\n"
                          "Mala, m.met, cuarenta, -3.7, 589, 15, 111110000111, 000001111000, 1, 1, P, D3, 4, 15, 0, 0, 0, 0, 0, 0\n"
                          "Meses, m.met, 40, -3.7, 589, 15, 1111, 000001111000, 1, 1, P, D3, 4, 15, 0, 0, 0, 0, 0, 0\n");
  std::vector<std::string> nombres;
  db->listarCiudades(nombres);
  EXPECT_EQ(nombres, std::vector<std::string>{"Madrid"});
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero Localidades (líneas 4, 5, 6) está corrupto.\n");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
}

TEST_F(CiudadTest, SinFicheroNoHayLocalidades) {
  struct Caso {
    unsigned char version, idioma;
  };
  for (const Caso c : {Caso{0, 0}, Caso{0, 1}, Caso{2, 2}, Caso{5, 2}}) {
    Version::dameInstancia()->ponVersion(c.version);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    avisos.olvidar();
    Ciudad::liberar();
    Ciudad* db = Ciudad::dameInstancia();
    EXPECT_EQ(db->dameNumeroCiudades(), 0u);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, c.idioma == 1 ? "It was impossible to open the file: Meteorológico.\n"
                                                   : "No se puede abrir el fichero: Meteorológico.\n");
    db->ponAtributo("Ciudad", "Madrid");
    EXPECT_EQ(real(db, "Latitud"), Ciudad::kSinLocalidad);
  }
  EXPECT_EQ(Ciudad::dameFichero(0, 1), "");
  EXPECT_EQ(Ciudad::dameFichero(3, 0), "Localidades");
  EXPECT_EQ(Ciudad::dameFichero(4, 2), "LocalChile");
}

// Edition 2 has one locality, Sevilla, with the record of the Spanish
// localities file; without that record, or in another language, it has
// none.
TEST_F(CiudadTest, LaEdicionDosTieneSevillaSola) {
  Version::dameInstancia()->ponVersion(Version::kEdicion2);
  EXPECT_EQ(Ciudad::dameFichero(Version::kEdicion2, Idioma::kEspanol), "Localidades");
  EXPECT_EQ(Ciudad::dameFichero(Version::kEdicion2, Idioma::kChileno), "");
  Ciudad* db = cargar("Localidades", std::string("2\n") + kMadrid +
                                         "Sevilla, Sevilla.met, 37.38, -5.98, 9, 15, 111110000111, 000001111000, "
                                         "0.48, 1.5, P, B4, 2, 18.5, 0, 0, 0, 0, 0, 0\n");
  std::vector<std::string> nombres;
  db->listarCiudades(nombres);
  EXPECT_EQ(nombres, std::vector<std::string>{"Sevilla"});
  db->ponAtributo("Ciudad", "Sevilla");
  EXPECT_EQ(texto(db, "Fichero"), "Sevilla.met");
  EXPECT_EQ(texto(db, "Zona"), "B4");
  EXPECT_TRUE(db->esPeninsular());
  avisos.olvidar();
  EXPECT_EQ(cargar("Localidades", std::string("1\n") + kMadrid)->dameNumeroCiudades(), 0u);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// The localities that the installation ships.
class LocalidadesInstaladas : public CiudadTest {
 protected:
  void SetUp() override {
    CiudadTest::SetUp();
    copiarDatos("Meteorologia", "Localidades", "met");
    copiarDatos("Meteorologia", "LocalChile", "met");
  }
};

TEST_F(LocalidadesInstaladas, TodaCapitalTieneSuZona) {
  Ciudad* db = Ciudad::dameInstancia();
  EXPECT_TRUE(avisos.vistos().empty());
  // The climate zones of the 2006 code by provincial capital.
  const std::pair<const char*, const char*> capitales[] = {
      {"Albacete", "D3"}, {"Alicante", "B4"}, {"Almería", "A4"}, {"Ávila", "E1"},
      {"Badajoz", "C4"}, {"Barcelona", "C2"}, {"Bilbao", "C1"}, {"Burgos", "E1"},
      {"Cáceres", "C4"}, {"Cádiz", "A3"}, {"Castellón de la Plana", "B3"}, {"Ceuta", "B3"},
      {"Ciudad Real", "D3"}, {"Córdoba", "B4"}, {"A Coruña", "C1"}, {"Cuenca", "D2"},
      {"Donostia-San Sebastián", "C1"}, {"Girona", "C2"}, {"Granada", "C3"},
      {"Guadalajara", "D3"}, {"Huelva", "B4"}, {"Huesca", "D2"}, {"Jaén", "C4"}, {"León", "E1"},
      {"Lleida", "D3"}, {"Logroño", "D2"}, {"Lugo", "D1"}, {"Madrid", "D3"}, {"Málaga", "A3"},
      {"Melilla", "A3"}, {"Murcia", "B3"}, {"Ourense", "C2"}, {"Oviedo", "C1"},
      {"Palencia", "D1"}, {"Palma de Mallorca", "B3"}, {"Las Palmas de Gran Canaria", "A3"},
      {"Pamplona", "D1"}, {"Pontevedra", "C1"}, {"Salamanca", "D2"},
      {"Santa Cruz de Tenerife", "A3"}, {"Santander", "C1"}, {"Segovia", "D2"},
      {"Sevilla", "B4"}, {"Soria", "E1"}, {"Tarragona", "B3"}, {"Teruel", "D2"},
      {"Toledo", "C4"}, {"Valencia", "B3"}, {"Valladolid", "D2"}, {"Vitoria-Gasteiz", "D1"},
      {"Zamora", "D2"}, {"Zaragoza", "D3"}};
  EXPECT_EQ(std::size(capitales), 52u);
  for (const auto& [nombre, zona] : capitales) {
    SCOPED_TRACE(nombre);
    const ObjetoCiudad* c = db->buscarCiudad(nombre);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->zona, zona);
    EXPECT_EQ(c->fichero, c->zona == "C1"   ? "Bilbao.met"
                          : c->zona == "B4" ? "Sevilla.met"
                          : c->zona == "C2" ? "Barcelona.met"
                          : c->zona == "B3" ? "Reus.met"
                          : c->zona == "D3" ? "Lleida.met"
                                            : "zona" + c->zona + ".met");
    EXPECT_GE(c->numeroZona, 1);
    EXPECT_LE(c->numeroZona, 5);
  }
  // Every locality of a zone names one weather file.
  std::vector<std::string> zonas, ficheros;
  db->listarAtributo("Zona", zonas);
  db->listarAtributo("Fichero", ficheros);
  ASSERT_EQ(zonas.size(), ficheros.size());
  std::set<std::pair<std::string, std::string>> pares;
  for (std::size_t i = 0; i < zonas.size(); ++i) pares.insert({zonas[i], ficheros[i]});
  EXPECT_EQ(pares.size(), 12u);
  ASSERT_NE(db->buscarCiudad("Reus"), nullptr);
  EXPECT_EQ(db->buscarCiudad("Reus")->zona, "B3");
  EXPECT_TRUE(db->buscarCiudad("Palma de Mallorca")->peninsular != "P");
  EXPECT_TRUE(db->buscarCiudad("Madrid")->esPeninsular());
  // The certification scale's means, in their columns: Burgos's heating of
  // single-family houses and blocks, no cooling; a capital without its
  // means has 0.
  auto media = [db](const char* ciudad, const char* campo) {
    float v = -1;
    db->buscarCiudad(ciudad)->dameAtributoReal(campo, v);
    return v;
  };
  EXPECT_FLOAT_EQ(media("Burgos", "demCalUni"), 113.1f);
  EXPECT_FLOAT_EQ(media("Burgos", "demRefUni"), 0);
  EXPECT_FLOAT_EQ(media("Burgos", "demCalBlo"), 77.1f);
  EXPECT_FLOAT_EQ(media("Burgos", "demRefBlo"), 0);
  EXPECT_FLOAT_EQ(media("Madrid", "demCalUni"), 0);
}

// The peak-load and window-frame editions' localities load without a
// word, each naming an installed weather year, at the coordinates that
// "Localidades" gives it.
TEST_F(LocalidadesInstaladas, LasDeCargasYDeMarcosTienenSuAnoMeteorologico) {
  copiarDatos("Meteorologia", "LocalidadesDN", "met");
  copiarDatos("Meteorologia", "LocalidadesTm", "met");
  std::map<std::string, std::pair<float, float>> coordenadas;
  {
    Ciudad* espanolas = Ciudad::dameInstancia();
    std::vector<std::string> nombres;
    espanolas->listarCiudades(nombres);
    for (const std::string& n : nombres) {
      espanolas->ponAtributo("Ciudad", n);
      coordenadas[n] = {real(espanolas, "Latitud"), real(espanolas, "Longitud")};
    }
  }
  for (unsigned char edicion : {Version::kPelmar, Version::kTemudaro}) {
    SCOPED_TRACE(int(edicion));
    Version::dameInstancia()->ponVersion(edicion);
    Ciudad::liberar();
    Ciudad* db = Ciudad::dameInstancia();
    EXPECT_TRUE(avisos.vistos().empty());
    std::vector<std::string> nombres;
    db->listarCiudades(nombres);
    EXPECT_EQ(nombres.size(), 7u);
    for (const std::string& n : nombres) {
      SCOPED_TRACE(n);
      db->ponAtributo("Ciudad", n);
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Meteorologia" /
                                          texto(db, "Fichero")));
      ASSERT_EQ(coordenadas.count(n), 1u);
      EXPECT_FLOAT_EQ(real(db, "Latitud"), coordenadas[n].first);
      EXPECT_FLOAT_EQ(real(db, "Longitud"), coordenadas[n].second);
    }
  }
}

TEST_F(LocalidadesInstaladas, LocalChileLeeLasSieteZonas) {
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  Ciudad* db = Ciudad::dameInstancia();
  EXPECT_TRUE(avisos.vistos().empty());
  std::vector<std::string> codigos;
  db->listarAtributo("Cod Zona", codigos);
  EXPECT_EQ(std::set<std::string>(codigos.begin(), codigos.end()),
            (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  db->ponAtributo("Ciudad", "Santiago");
  EXPECT_LT(real(db, "Latitud"), -33);
}

// The installed weather years are found by the localities of their zone;
// a zone without one is named in the missing-file message.
TEST_F(LocalidadesInstaladas, FicheroMeteorologicoDeLaZona) {
  copiarDatos("Meteorologia", "Bilbao.met", "met");
  Ciudad* db = Ciudad::dameInstancia();
  db->ponAtributo("Ciudad", "Santander");
  EXPECT_TRUE(db->comprobarFicheroMeteorologico());
  EXPECT_TRUE(avisos.vistos().empty());
  db->ponAtributo("Ciudad", "Málaga");
  EXPECT_FALSE(db->comprobarFicheroMeteorologico());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero meteorológico zonaA3.met no existe.\n");
  avisos.olvidar();
  db->ponAtributo("Ciudad", "Ninguno");
  EXPECT_FALSE(db->comprobarFicheroMeteorologico());
  EXPECT_TRUE(avisos.vistos().empty());
}

// Every weather year that the shipped localities name and the installation
// ships reads as a full year.
TEST(LocalidadesDatos, LosAnosInstaladosEstanEnSuZona) {
  namespace fs = std::filesystem;
  const fs::path met = fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia";
  for (const char* f : {"Bilbao.met", "Sevilla.met", "Barcelona.met", "Reus.met", "Lleida.met",
                        "Girona.met", "Madrid2009.met"}) {
    SCOPED_TRACE(f);
    ASSERT_TRUE(fs::exists(met / f));
    std::string texto;
    ASSERT_TRUE(plataforma::leerTexto((met / f).string(), texto));
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 8762);
  }
}

}  // namespace
