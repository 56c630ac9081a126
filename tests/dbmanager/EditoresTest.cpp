// The item editors of a database window on a small fixture database: each
// page filled from its item with the attribute states as font colours,
// typed values through the items' ranges, the name rules, the locks of
// library items, the construction's layers and U, and every kind edited,
// saved and opened again.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <sstream>

#include "dbmanager/PaginasElemento.h"
#include "dbmanager/VistaCerramiento.h"
#include "core/Formato.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/GestorBD.h"
#include "library/bdCerramientos.h"
#include "library/bdLibreria.h"
#include "library/bdMateriales.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

namespace fs = std::filesystem;
using pruebas::InstalacionTesmo;
using Ruta = std::vector<std::string>;

const Ruta kMateriales{"Opacos", "Materiales y productos"};
const Ruta kCerramientos{"Opacos", "Cerramientos y particiones interiores"};
const Ruta kVidrios{"Semitransparentes", "Vidrios"};
const Ruta kMarcos{"Semitransparentes", "Marcos"};
const Ruta kHuecos{"Semitransparentes", "Huecos y lucernarios"};
const Ruta kPuentes{"Puentes térmicos"};

Ruta en(Ruta ruta, std::initializer_list<std::string> mas) {
  ruta.insert(ruta.end(), mas);
  return ruta;
}

class EditoresTest : public InstalacionTesmo {
 protected:
  void SetUp() override {
    InstalacionTesmo::SetUp();
    // Pictures of the installation: a brick and a pillar.
    for (const char* d : {"Materiales", "Puentes"}) fs::create_directories(tmp.ruta() / "Imagenes" / d);
    QImage dibujo(40, 20, QImage::Format_RGB32);
    dibujo.fill(Qt::darkRed);
    dibujo.save(QString::fromStdString((tmp.ruta() / "Imagenes/Materiales/Ladrillo.bmp").string()));
    dibujo.save(QString::fromStdString((tmp.ruta() / "Imagenes/Puentes/pilar.bmp").string()));
  }

  VistaGestorBD* abrirEditores(const std::string& nombre = "E.bdc") {
    const fs::path destino = tmp.ruta() / nombre;
    fs::copy_file(std::string(VATRO_SOURCE_DIR) + "/tests/dbmanager/data/Editores.bdc", destino,
                  fs::copy_options::overwrite_existing);
    c = abrir(destino.string());
    return c;
  }

  TforGestorBD& f() { return *c->formulario(); }
  template <class W>
  W* control(const char* nombre) {
    W* w = f().findChild<W*>(nombre);
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  void seleccionar(const Ruta& ruta) {
    QTreeWidgetItem* n = nodo(c, ruta);
    ASSERT_NE(n, nullptr) << ruta.back();
    f().tvBaseDatos->setCurrentItem(n);
  }
  void pulsar(const char* boton) { control<QPushButton>(boton)->click(); }
  void escribir(const char* edit, const std::string& texto) {
    control<QLineEdit>(edit)->setText(QString::fromStdString(texto));
  }
  std::string textoDe(const char* edit) { return control<QLineEdit>(edit)->text().toStdString(); }
  QColor colorDe(const char* nombre) { return control<QWidget>(nombre)->palette().color(QPalette::Text); }
  static QColor rojo() { return paginas::colorDeEstado(ESTADO_ERRONEO); }
  static QColor verde() { return paginas::colorDeEstado(ESTADO_DEFECTO); }
  static QColor azul() { return paginas::colorDeEstado(ESTADO_LEIDO); }
  static QColor negro() { return paginas::colorDeEstado(ESTADO_ENTRADO); }

  // A message whose text holds the fragment was shown.
  bool visto(const std::string& fragmento) const {
    for (const auto& v : avisos.vistos())
      if (v.texto.find(fragmento) != std::string::npos) return true;
    return false;
  }
  float real(int tipo, const std::string& nombre, const char* atributo) {
    float v = -99;
    c->baseDatos()->dameElemento(tipo, nombre)->dameAtributoReal(atributo, v);
    return v;
  }
  Layers* construccion(const std::string& nombre) {
    return dynamic_cast<Layers*>(c->baseDatos()->dameElemento(Layers::TIPO, nombre));
  }
  std::vector<std::string> lista(Layers* l, const char* atributo) {
    std::vector<std::string> v;
    l->dameAtributoLista(atributo, v);
    return v;
  }
  QTableWidget* rejilla() { return f().SG_Camaras; }
  std::string celda(int fila, int columna) {
    const QTableWidgetItem* i = rejilla()->item(fila, columna);
    return i ? i->text().toStdString() : std::string();
  }
  // Chooses a material in the construction page's combos.
  void elegirMaterial(const std::string& grupo, const std::string& nombre) {
    QComboBox* g = control<QComboBox>("cbGrupoMaterial");
    g->setCurrentIndex(g->findText(QString::fromStdString(grupo)));
    QComboBox* m = control<QComboBox>("losMateriales");
    m->setCurrentIndex(m->findText(QString::fromStdString(nombre)));
    ASSERT_EQ(m->currentText().toStdString(), nombre);
  }

  VistaGestorBD* c = nullptr;
};

// --- Ranges, states and names ------------------------------------------------------------

// A number the field cannot take refuses the item's "Aceptar": one message
// names the field, its range and unit, the page keeps what was typed, and
// nothing of the item changes (its other edits neither), so that closing
// asks nothing.
TEST_F(EditoresTest, UnNumeroQueElCampoNoAdmiteRechazaElAceptarConSuMensaje) {
  ASSERT_NE(abrirEditores(), nullptr);
  struct Caso {
    Ruta ruta;
    int tipo;
    const char* edit;
    const char* boton;
    std::string texto;
    const char* atributo;
    const char* mensaje;  // null: taken
  };
  const Caso casos[] = {
      {en(kHuecos, {"Ventanas", "Ventana"}), 16, "edPorcentajeHue", "btnAceptarHue", "150", "Porcentaje",
       "El valor \"150\" de %hueco cubierto por el marco está fuera de su rango. Escriba un valor entre 0 y 100."},
      {en(kHuecos, {"Ventanas", "Ventana"}), 16, "edPermeabilidadHue", "btnAceptarHue", "-1", "Permeabilidad",
       "El valor \"-1\" de Permeabilidad al aire está fuera de su rango. Escriba un valor entre 0 y 500 "
       "m³/hm² a 100 Pa."},
      {en(kMarcos, {"PVC", "PVC"}), 11, "edFrameConduct", "btnAceptarMar", "8", "frameConduct",
       "El valor \"8\" de Transmitancia térmica (U) está fuera de su rango. Escriba un valor entre 0 y 7.14 W/m²K."},
      {en(kMarcos, {"PVC", "PVC"}), 11, "edFrameAbs", "btnAceptarMar", "abc", "frameAbs",
       "El valor \"abc\" de Absortividad no es un número. Escriba un valor entre "},
      {en(kMateriales, {"Fabricas", "Ladrillo macizo"}), 13, "edConductividad", "btnAceptarMat", "12abc",
       "Conductividad", "El valor \"12abc\" de Conductividad no es un número. Escriba un valor entre 0.00001 y 500 W/m K."},
      {en(kMateriales, {"Fabricas", "Ladrillo macizo"}), 13, "edEspesor", "btnAceptarMat", "-0.06", "Espesor",
       "El valor \"-0.06\" de Espesor (d) está fuera de su rango. Escriba un valor entre 0.00001 y 5 m."},
      {en(kMateriales, {"Fabricas", "Ladrillo macizo"}), 13, "edDensidad", "btnAceptarMat", "0x1A", "Densidad",
       "El valor \"0x1A\" de Densidad no es un número."},
      {en(kPuentes, {"Pilares", "PT pilar"}), 63, "edFi", "btnAceptarPue", "-1", "Fi", nullptr},
      // Either decimal separator may be typed.
      {en(kPuentes, {"Pilares", "PT pilar"}), 63, "edEfe", "btnAceptarPue", "-0,1", "Efe",
       "El valor \"-0.1\" de efe está fuera de su rango. Escriba un valor entre 0 y 1."},
      {en(kPuentes, {"Pilares", "PT pilar"}), 63, "edFi", "btnAceptarPue", "1e30", "Fi",
       "El valor \"1e30\" de fi está fuera de su rango. Escriba un valor entre -1 y 1."},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.edit) + " " + k.texto);
    seleccionar(k.ruta);
    const float antes = real(k.tipo, k.ruta.back(), k.atributo);
    std::string nombreAntes = k.ruta.back();
    avisos.olvidar();
    // Another edit of the same page goes with it, or not at all.
    const char* nombre = k.tipo == 13 ? "edNombreMat" : k.tipo == 16 ? "edNombreHue" : k.tipo == 11 ? "edNombreMar"
                                                                                                 : "edNombrePue";
    escribir(nombre, "Otro nombre");
    escribir(k.edit, k.texto);
    pulsar(k.boton);
    if (k.mensaje) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto.rfind(k.mensaje, 0), 0u) << avisos.ultimo().texto;
      EXPECT_FLOAT_EQ(real(k.tipo, nombreAntes, k.atributo), antes);
      EXPECT_EQ(textoDe(k.edit), k.texto);
      EXPECT_EQ(textoDe(nombre), "Otro nombre");
      EXPECT_FALSE(c->hayCambios());
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u);
      EXPECT_NE(c->baseDatos()->dameElemento(k.tipo, "Otro nombre"), nullptr);
      EXPECT_TRUE(c->hayCambios());
    }
    // The next case starts from the file's values again.
    abrirEditores();
  }

  // A new item shows its defaults in green.
  seleccionar(en(kMarcos, {"PVC"}));
  c->crearElemento(11);
  EXPECT_EQ(textoDe("edFrameConduct"), "5.60");
  EXPECT_EQ(colorDe("edFrameConduct"), verde());
  EXPECT_EQ(colorDe("edFrameAbs"), verde());
}

// The database's records as its window writes them, by head line.
std::map<std::string, std::string> registros(GestorBD& bd) {
  std::ostringstream texto;
  bd.escribirBaseDatos(texto);
  std::map<std::string, std::string> r;
  std::istringstream lineas(texto.str());
  std::string linea, cabecera;
  while (std::getline(lineas, linea)) {
    if (!linea.empty() && linea[0] == '"') cabecera = linea;
    if (!cabecera.empty()) r[cabecera] += linea + "\n";
  }
  return r;
}

// "Aceptar" on every page of every item, nothing typed: no value changes
// and closing asks nothing.
TEST_F(EditoresTest, AceptarSinTocarNadaNoCambiaNadaYNoPregunta) {
  ASSERT_NE(abrirEditores(), nullptr);
  // Writing marks the materials of the constructions used: written once
  // first, the records compared are those a save writes.
  registros(*c->baseDatos());
  const auto antes = registros(*c->baseDatos());
  const std::pair<Ruta, const char*> categorias[] = {{kMateriales, "btnAceptarMat"}, {kCerramientos, "btnAceptarCer"},
                                                     {kVidrios, "btnAceptarAcr"},    {kMarcos, "btnAceptarMar"},
                                                     {kHuecos, "btnAceptarHue"},     {kPuentes, "btnAceptarPue"}};
  int aceptados = 0;
  for (const auto& [categoria, boton] : categorias)
    for (const std::string& grupo : hijos(nodo(c, categoria)))
      for (const std::string& item : hijos(nodo(c, en(categoria, {grupo})))) {
        SCOPED_TRACE(item);
        seleccionar(en(categoria, {grupo, item}));
        pulsar(boton);
        EXPECT_FALSE(c->hayCambios());
        ++aceptados;
      }
  EXPECT_GT(aceptados, 10);
  const auto despues = registros(*c->baseDatos());
  for (const auto& [cabecera, texto] : antes) EXPECT_EQ(despues.at(cabecera), texto);
  const std::size_t vistos = avisos.cuantos();
  cerrarVentana(c);
  EXPECT_TRUE(c->estaCerrada());
  EXPECT_EQ(avisos.cuantos(), vistos) << avisos.ultimo().texto;
}

// The installation's catalogue (made a user's library, which Tesmo saves)
// opened, every page of every item accepted as it shows, and saved: the file
// is the one read, comments, glass codes and values shown rounded among
// them, but for the change-flags record a save writes first.  Then one
// value changed on a page changes that value only ("EPS" keeps its
// conductivity 0.0375, shown as 0.038, when its thickness is changed).
TEST_F(EditoresTest, ElCatalogoAceptadoSinTocarYGuardadoEsElMismoFichero) {
  const fs::path libreria = fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria";
  for (const char* f : {"DunarLib.dat", "Murvane.Dat"})
    fs::copy_file(libreria / f, tmp.ruta() / "Libreria" / f, fs::copy_options::overwrite_existing);
  std::string original;
  ASSERT_TRUE(plataforma::leerBytes((libreria / "BDCatalogo.bdc").string(), original));
  const std::string estandar = "TEMPLARY = STANDARD\r\n";
  ASSERT_NE(original.find(estandar), std::string::npos);
  original.replace(original.find(estandar), estandar.size(), "TEMPLARY = USER\r\n");
  const std::string ruta = tmp.escribir("Catalogo.bdc", original);
  c = abrir(ruta);
  ASSERT_NE(c, nullptr);
  ASSERT_FALSE(c->esEstandar());

  const std::pair<Ruta, const char*> categorias[] = {{kMateriales, "btnAceptarMat"}, {kCerramientos, "btnAceptarCer"},
                                                     {kVidrios, "btnAceptarAcr"},    {kMarcos, "btnAceptarMar"},
                                                     {kHuecos, "btnAceptarHue"}};
  int aceptados = 0;
  for (const auto& [categoria, boton] : categorias)
    for (const std::string& grupo : hijos(nodo(c, categoria)))
      for (const std::string& item : hijos(nodo(c, en(categoria, {grupo})))) {
        SCOPED_TRACE(item);
        seleccionar(en(categoria, {grupo, item}));
        pulsar(boton);
        ++aceptados;
      }
  EXPECT_GT(aceptados, 80);
  principal->mnuGuardarClick();
  std::string guardado;
  ASSERT_TRUE(plataforma::leerBytes(ruta, guardado));
  // The change-flags record, first in every file Tesmo saves.
  const std::string marcas = "$\r\nCAMBIO = SI\r\nCAMBIO-MURVANE = SI\r\n";
  ASSERT_EQ(guardado.rfind(marcas, 0), 0u) << guardado.substr(0, 200);
  EXPECT_TRUE(guardado.substr(marcas.size()) == original) << guardado.substr(0, 2000);


  // A glazing given by glass code shows its glass's conductance for what it
  // is, and its values are its code's; one given by its values shows its U.
  seleccionar(en(kVidrios, {"Dobles", "Doble 4-12-4 codigo 2000"}));
  EXPECT_EQ(control<QLabel>("lbConductanciaAcr")->text().toStdString(), "Conductancia del vidrio sin películas");
  EXPECT_FALSE(control<QWidget>("edConductanciaAcr")->isEnabled());
  EXPECT_FALSE(control<QWidget>("edFactorSolarAcr")->isEnabled());
  seleccionar(en(kVidrios, {"Dobles", "Doble 4-12-4"}));
  EXPECT_EQ(control<QLabel>("lbConductanciaAcr")->text().toStdString(), "Transmitancia térmica (U)");
  EXPECT_TRUE(control<QWidget>("edConductanciaAcr")->isEnabled());

  // One value changed: that value alone.
  seleccionar(en(kMateriales, {"Aislantes", "EPS"}));
  EXPECT_EQ(textoDe("edConductividad"), "0.038");
  escribir("edEspesor", "0.08");
  pulsar("btnAceptarMat");
  EXPECT_FLOAT_EQ(real(Material::TIPO, "EPS", "Conductividad"), 0.0375f);
  principal->mnuGuardarClick();
  std::string cambiado;
  ASSERT_TRUE(plataforma::leerBytes(ruta, cambiado));
  std::string esperado = guardado;
  const std::size_t eps = esperado.find("\"EPS\" = MATERIAL");
  ASSERT_NE(eps, std::string::npos);
  const std::size_t espesor = esperado.find("THICKNESS         =", eps);
  const std::size_t finLinea = esperado.find("\r\n", espesor);
  esperado.replace(espesor, finLinea - espesor, "THICKNESS         =           0.08");
  EXPECT_TRUE(cambiado == esperado) << cambiado.substr(eps, 600);
}

// examples/oficina's library as Vatro hands it over, only the insulation of
// "Fachada" made thicker: the saved file gives back every other record as
// read, the air layer given by its resistance (0.005 m) too.
TEST_F(EditoresTest, GuardarEscribeLoLeidoSalvoLoQueElUsuarioCambio) {
  // The example's library as Vatro hands it over through "BD": the
  // project file's header, " CAMBIO = NO" and its library block.
  std::string cte;
  ASSERT_TRUE(plataforma::leerBytes(std::string(VATRO_SOURCE_DIR) + "/examples/oficina/oficina.CTE", cte));
  const std::size_t desde = cte.rfind("$\r\n$ ---", cte.rfind("$      Datos de Base de Datos"));
  const std::string pie = "$ Final de la base de datos \r\n";
  const std::size_t hasta = cte.find('\n', cte.find(pie) + pie.size()) + 1;
  ASSERT_NE(desde, std::string::npos);
  const std::string ruta = tmp.escribir("Temporal/oficina.bdc", cte.substr(0, cte.find("$\r\nCAMBIO")) +
                                                                  " CAMBIO = NO\r\n" + cte.substr(desde, hasta - desde));
  GestorBD leida("Leida", bdLibreria::kUsuario);
  ASSERT_TRUE(leida.leerFichero(ruta)) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  principal->abrirLineaComandos(ruta, true);
  c = principal->controladorActivo();
  ASSERT_NE(c, nullptr);
  seleccionar(en(kCerramientos, {"Otro", "Fachada"}));
  rejilla()->setCurrentCell(4, 1);
  ASSERT_EQ(celda(4, 1), "Lana mineral");
  escribir("Edit1", "0.08");
  pulsar("btnCambiarCer");
  pulsar("btnAceptarCer");
  avisos.responder(plataforma::Respuesta::Si);
  principal->mnuSalirClick();
  ASSERT_TRUE(c->estaCerrada());

  GestorBD guardada("Guardada", bdLibreria::kUsuario);
  ASSERT_TRUE(guardada.leerFichero(ruta));
  auto* fachada = dynamic_cast<Layers*>(guardada.dameElemento(Layers::TIPO, "Fachada"));
  ASSERT_NE(fachada, nullptr);
  EXPECT_EQ(lista(fachada, "Espesores"),
            (std::vector<std::string>{"0.0200", "0.1150", "0.0050", "0.0800", "0.1150", "0.0150"}));
  // The change made by hand in what was read: then both hold the same.
  dynamic_cast<Layers*>(leida.dameElemento(Layers::TIPO, "Fachada"))
      ->ponAtributoLista("Espesores", lista(fachada, "Espesores"));
  registros(leida);
  registros(guardada);
  const auto antes = registros(leida);
  const auto despues = registros(guardada);
  ASSERT_EQ(antes.size(), despues.size());
  for (const auto& [cabecera, texto] : antes) EXPECT_EQ(despues.at(cabecera), texto);
}

TEST_F(EditoresTest, LasReglasDelNombre) {
  ASSERT_NE(abrirEditores(), nullptr);
  // Characters outside the admitted set keep the old name, shown in red.
  seleccionar(en(kMateriales, {"Fabricas", "Ladrillo macizo"}));
  escribir("edNombreMat", "Ladrillo 1/2");
  pulsar("btnAceptarMat");
  EXPECT_NE(c->baseDatos()->dameElemento(13, "Ladrillo macizo"), nullptr);
  EXPECT_EQ(textoDe("edNombreMat"), "Ladrillo macizo");
  EXPECT_EQ(colorDe("edNombreMat"), rojo());
  // A name another item bears is not taken either.
  escribir("edNombreMat", "Yeso");
  pulsar("btnAceptarMat");
  EXPECT_EQ(textoDe("edNombreMat"), "Ladrillo macizo");
  // A good one is, and the tree and the constructions that name it follow.
  escribir("edNombreMat", "Ladrillo perforado");
  pulsar("btnAceptarMat");
  EXPECT_NE(c->baseDatos()->dameElemento(13, "Ladrillo perforado"), nullptr);
  EXPECT_NE(nodo(c, en(kMateriales, {"Fabricas", "Ladrillo perforado"})), nullptr);
  EXPECT_EQ(lista(construccion("Doble hoja"), "Materiales"),
            (std::vector<std::string>{"Ladrillo perforado", "Yeso", "Ladrillo perforado"}));
  // So do the window types of a glazing or a frame.
  seleccionar(en(kMarcos, {"PVC", "PVC"}));
  escribir("edNombreMar", "PVC blanco");
  pulsar("btnAceptarMar");
  for (const char* hueco : {"Ventana", "Puerta"}) {
    std::string marco;
    c->baseDatos()->dameElemento(16, hueco)->dameAtributoTexto("Marco", marco);
    EXPECT_EQ(marco, "PVC blanco") << hueco;
  }

  // An item the project uses keeps its name: message 60.
  avisos.olvidar();
  seleccionar(en(kMateriales, {"Fabricas", "Ladrillo usado"}));
  escribir("edNombreMat", "Otro nombre");
  pulsar("btnAceptarMat");
  EXPECT_TRUE(visto("No se puede cambiar el nombre."));
  EXPECT_NE(c->baseDatos()->dameElemento(13, "Ladrillo usado"), nullptr);
  // Emptying the name of any item is refused the same way.
  avisos.olvidar();
  seleccionar(en(kMarcos, {"PVC", "PVC blanco"}));
  escribir("edNombreMar", "");
  pulsar("btnAceptarMar");
  EXPECT_TRUE(visto("No se puede cambiar el nombre."));
  EXPECT_EQ(textoDe("edNombreMar"), "PVC blanco");

  // Bridges are found by name: an empty name or another bridge's is
  // refused; any other text is taken.
  seleccionar(en(kPuentes, {"Pilares", "PT pilar"}));
  for (const char* malo : {"", "PT forjado"}) {
    SCOPED_TRACE(malo);
    avisos.olvidar();
    escribir("edNombrePue", malo);
    pulsar("btnAceptarPue");
    EXPECT_TRUE(visto("El nombre del puente térmico es incorrecto."));
    EXPECT_EQ(textoDe("edNombrePue"), "PT pilar");
    EXPECT_NE(c->baseDatos()->dameElemento(63, "PT forjado"), nullptr);
  }
  escribir("edNombrePue", "PT pilar 2.ª");
  pulsar("btnAceptarPue");
  EXPECT_NE(c->baseDatos()->dameElemento(63, "PT pilar 2.ª"), nullptr);
  EXPECT_NE(nodo(c, en(kPuentes, {"Pilares", "PT pilar 2.ª"})), nullptr);
}

TEST_F(EditoresTest, UnElementoDeLibreriaNoSeEditaYUnaPuertaFijaSuPermeabilidad) {
  ASSERT_NE(abrirEditores(), nullptr);
  struct Caso {
    Ruta ruta;
    std::vector<const char*> bloqueados;
  };
  const Caso casos[] = {
      {en(kMateriales, {"Revestimientos", "Mortero cat"}),
       {"edNombreMat", "edEspesor", "edConductividad", "edVaporP", "rbPropiedades", "btnAceptarMat",
        "btnDibujoMat"}},
      {en(kCerramientos, {"Catalogo", "Muro cat"}),
       {"edNombreCer", "SG_Camaras", "losMateriales", "Edit1", "btnNuevoMaterial", "btnEliminarCer",
        "btnAceptarCer"}},
      {en(kMarcos, {"Metalicos", "Metal cat"}), {"edNombreMar", "edFrameConduct", "edFrameAbs", "btnAceptarMar"}},
      {en(kHuecos, {"Catalogo", "Hueco cat"}),
       {"edNombreHue", "cbAcristalamiento", "cbMarco", "edPorcentajeHue", "ChcPuerta", "btnAceptarHue"}},
      {en(kPuentes, {"Forjados", "PT cat"}), {"edNombrePue", "edFi", "edEfe", "cbZona", "btnAceptarPue"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.ruta.back());
    seleccionar(k.ruta);
    for (const char* n : k.bloqueados) EXPECT_FALSE(control<QWidget>(n)->isEnabled()) << n;
  }
  // A library window type that is no door keeps its permeability open
  // (with "Aceptar" locked nothing typed there is taken).
  seleccionar(en(kHuecos, {"Catalogo", "Hueco cat"}));
  EXPECT_TRUE(control<QWidget>("edPermeabilidadHue")->isEnabled());
  // The next item of the kind is editable again.
  seleccionar(en(kPuentes, {"Pilares", "PT pilar"}));
  EXPECT_TRUE(control<QWidget>("edFi")->isEnabled());
  EXPECT_TRUE(control<QWidget>("btnAceptarPue")->isEnabled());

  // Ticking the door puts "60" and locks it; accepting stores a door.
  seleccionar(en(kHuecos, {"Ventanas", "Ventana"}));
  EXPECT_EQ(textoDe("edPermeabilidadHue"), "9.00");
  control<QCheckBox>("ChcPuerta")->click();
  EXPECT_EQ(textoDe("edPermeabilidadHue"), "60");
  EXPECT_FALSE(control<QWidget>("edPermeabilidadHue")->isEnabled());
  pulsar("btnAceptarHue");
  EXPECT_FLOAT_EQ(real(16, "Ventana", "Permeabilidad"), 60.0f);
  bool puerta = false;
  c->baseDatos()->dameElemento(16, "Ventana")->dameAtributoLogico("esPuerta", puerta);
  EXPECT_TRUE(puerta);
  // Clearing it opens the field again without restoring the old value.
  control<QCheckBox>("ChcPuerta")->click();
  EXPECT_TRUE(control<QWidget>("edPermeabilidadHue")->isEnabled());
  EXPECT_EQ(textoDe("edPermeabilidadHue"), "60.00");
  // A stored door shown and accepted as it is keeps its own permeability:
  // the rule is the user's ticking, not the page's showing.
  control<QCheckBox>("ChcPuerta")->click();
  escribir("edPermeabilidadHue", "60");
  pulsar("btnAceptarHue");
  Hueco* puertaGuardada = dynamic_cast<Hueco*>(c->baseDatos()->dameElemento(16, "Ventana"));
  ASSERT_NE(puertaGuardada, nullptr);
  puertaGuardada->ponAtributoTexto("Permeabilidad", "27");
  seleccionar(en(kHuecos, {"Catalogo", "Hueco cat"}));
  seleccionar(en(kHuecos, {"Ventanas", "Ventana"}));
  EXPECT_TRUE(control<QCheckBox>("ChcPuerta")->isChecked());
  EXPECT_EQ(textoDe("edPermeabilidadHue"), "27.00");
  pulsar("btnAceptarHue");
  EXPECT_FLOAT_EQ(real(16, "Ventana", "Permeabilidad"), 27.0f);
}

// --- Materials -----------------------------------------------------------------------------

TEST_F(EditoresTest, UnMaterialPorResistenciaOPorPropiedades) {
  ASSERT_NE(abrirEditores(), nullptr);
  // Given by its resistance: "0.000" in green in the property edits.
  seleccionar(en(kMateriales, {"Camaras", "Camara"}));
  EXPECT_TRUE(control<QRadioButton>("rbResistencia")->isChecked());
  for (const char* e : {"edEspesor", "edConductividad", "edDensidad", "edCalor"}) {
    EXPECT_EQ(textoDe(e), "0.000") << e;
    EXPECT_EQ(colorDe(e), verde()) << e;
    EXPECT_FALSE(control<QWidget>(e)->isEnabled()) << e;
  }
  EXPECT_EQ(textoDe("edResistencia"), "0.180");
  EXPECT_TRUE(control<QWidget>("edResistencia")->isEnabled());
  // Accepted as it is, it keeps what it was read with.
  const float espesor = real(13, "Camara", "Espesor");
  pulsar("btnAceptarMat");
  EXPECT_FLOAT_EQ(real(13, "Camara", "Espesor"), espesor);
  EXPECT_FLOAT_EQ(real(13, "Camara", "Resistencia"), 0.18f);

  // Switching the kind changes nothing until "Aceptar".
  control<QRadioButton>("rbPropiedades")->click();
  EXPECT_TRUE(control<QWidget>("edEspesor")->isEnabled());
  EXPECT_FALSE(control<QWidget>("edResistencia")->isEnabled());
  auto* camara = dynamic_cast<Material*>(c->baseDatos()->dameElemento(13, "Camara"));
  EXPECT_FALSE(camara->esPorPropiedades());
  // Empty edits store the defaults, as typed values.
  for (const char* e : {"edEspesor", "edConductividad", "edDensidad", "edCalor", "edVaporP"}) escribir(e, "");
  pulsar("btnAceptarMat");
  EXPECT_TRUE(camara->esPorPropiedades());
  EXPECT_FLOAT_EQ(camara->dameEspesor(), 0.1f);
  EXPECT_FLOAT_EQ(camara->dameConductividad(), 0.6f);
  EXPECT_FLOAT_EQ(camara->dameDensidad(), 1500.0f);
  EXPECT_FLOAT_EQ(camara->dameCalorEspecifico(), 800.0f);
  EXPECT_FLOAT_EQ(camara->dameFactorDifusividadVapor(), 1.0f);
  seleccionar(en(kMateriales, {"Revestimientos", "Yeso"}));
  EXPECT_EQ(colorDe("edDensidad"), azul());
  escribir("edDensidad", "");
  pulsar("btnAceptarMat");
  EXPECT_FLOAT_EQ(real(13, "Yeso", "Densidad"), 1500.0f);
  EXPECT_EQ(colorDe("edDensidad"), negro());
}

TEST_F(EditoresTest, CadaMaterialMuestraSuDibujoONinguno) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kMateriales, {"Fabricas", "Ladrillo macizo"}));
  EXPECT_FALSE(control<QLabel>("imgDibujo")->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_NE(textoDe("edImagenMat").find("Materiales/Ladrillo.bmp"), std::string::npos);
  // A picture file that is missing: its own name, no picture (not the
  // previous material's), and accepting keeps its own name.
  seleccionar(en(kMateriales, {"Revestimientos", "Yeso"}));
  EXPECT_TRUE(control<QLabel>("imgDibujo")->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(textoDe("edImagenMat"), "NoHay.bmp");
  pulsar("btnAceptarMat");
  std::string imagen;
  c->baseDatos()->dameElemento(13, "Yeso")->dameAtributoTexto("Imagen", imagen);
  EXPECT_EQ(imagen, "NoHay.bmp");
  // "..." picks a picture in the images folder's "Materiales"; a file that
  // does not exist changes nothing.
  const std::string ladrillo = (tmp.ruta() / "Imagenes/Materiales/Ladrillo.bmp").string();
  dialogos.responder((tmp.ruta() / "Imagenes/Materiales/Otro.bmp").string());
  pulsar("btnDibujoMat");
  EXPECT_NE(dialogos.pedidos().back().carpetaInicial.find("Materiales"), std::string::npos);
  EXPECT_EQ(textoDe("edImagenMat"), "NoHay.bmp");
  dialogos.responder(ladrillo);
  pulsar("btnDibujoMat");
  EXPECT_FALSE(control<QLabel>("imgDibujo")->pixmap(Qt::ReturnByValue).isNull());
  pulsar("btnAceptarMat");
  c->baseDatos()->dameElemento(13, "Yeso")->dameAtributoTexto("Imagen", imagen);
  EXPECT_EQ(imagen, "Ladrillo.bmp");
  // The same for bridges.
  seleccionar(en(kPuentes, {"Pilares", "PT pilar"}));
  EXPECT_FALSE(control<QLabel>("imgDibujoPue")->pixmap(Qt::ReturnByValue).isNull());
  seleccionar(en(kPuentes, {"Forjados", "PT forjado"}));
  EXPECT_TRUE(control<QLabel>("imgDibujoPue")->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(textoDe("edImagenPue"), "");
  // A zone that is none of A to E selects none and is kept as read.
  EXPECT_EQ(control<QComboBox>("cbZona")->currentIndex(), -1);
  pulsar("btnAceptarPue");
  std::string zona = "x";
  c->baseDatos()->dameElemento(63, "PT forjado")->dameAtributoTexto("Zona", zona);
  EXPECT_EQ(zona, "Zona A");
}

// --- Constructions ---------------------------------------------------------------------------

// U by EN ISO 6946 with Rsi + Rse = 0.13 + 0.04 m²K/W: 0.24 m of brick at
// 0.85 W/mK and an air layer of 0.18 m²K/W give 1 / (0.17 + 0.2824 + 0.18).
TEST_F(EditoresTest, LaUDeUnCerramientoSegunLaNormaYSusCapas) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  ASSERT_EQ(rejilla()->rowCount(), 4);
  EXPECT_EQ(celda(0, 1), "Material");
  EXPECT_EQ(celda(1, 1), "Ladrillo macizo");
  EXPECT_EQ(celda(1, 3), "0.850");
  EXPECT_EQ(celda(2, 2), "");
  EXPECT_EQ(celda(2, 6), "0.180");
  EXPECT_EQ(celda(3, 0), "3");
  EXPECT_EQ(celda(3, 1), "");
  EXPECT_EQ(textoDe("edU"), "1.58");
  // First and last rows lock their moves.
  EXPECT_FALSE(control<QWidget>("btnSubir")->isEnabled());
  rejilla()->setCurrentCell(2, 1);
  EXPECT_TRUE(control<QWidget>("btnSubir")->isEnabled());
  EXPECT_FALSE(control<QWidget>("btnBajar")->isEnabled());

  // No layers: the surface resistances alone, 1 / 0.17, and no acceptance.
  seleccionar(en(kCerramientos, {"Fachadas"}));
  c->crearElemento(12);
  const std::string nuevo = c->elementoActual()->dameNombre();
  EXPECT_EQ(rejilla()->rowCount(), 2);
  EXPECT_EQ(celda(1, 0), "1");
  EXPECT_EQ(textoDe("edU"), "5.88");
  avisos.olvidar();
  pulsar("btnAceptarCer");
  EXPECT_TRUE(visto("Al menos una capa no debe ser definida por su resistencia térmica"));
  // Resistances alone are refused the same way.
  seleccionar(en(kCerramientos, {"Fachadas", "Solo camara"}));
  escribir("edNombreCer", "Otra camara");
  avisos.olvidar();
  pulsar("btnAceptarCer");
  EXPECT_TRUE(visto("Al menos una capa no debe ser definida"));
  EXPECT_NE(construccion("Solo camara"), nullptr);

  // Adding to the new one: a thickness that is empty, no number or beyond
  // the material's limits is refused as the pages refuse a number (the
  // field, its range and its unit) and adds no layer; a resistance layer
  // shows no thickness.
  seleccionar(en(kCerramientos, {"Fachadas", nuevo}));
  elegirMaterial("Fabricas", "Ladrillo macizo");
  const struct {
    const char* texto;
    const char* mensaje;
  } rechazos[] = {
      {"", "Escriba el espesor de la capa: un valor entre 0.001 y 2 m."},
      {"abc", "El valor \"abc\" de Espesor de la capa no es un número. Escriba un valor entre 0.001 y 2 m."},
      {"-5", "El valor \"-5\" de Espesor de la capa está fuera de su rango. Escriba un valor entre 0.001 y 2 m."},
      {"3", "El valor \"3\" de Espesor de la capa está fuera de su rango. Escriba un valor entre 0.001 y 2 m."},
  };
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.texto);
    escribir("Edit1", r.texto);
    avisos.olvidar();
    pulsar("btnNuevoMaterial");
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, r.mensaje);
    EXPECT_EQ(celda(1, 1), "");
    EXPECT_EQ(textoDe("Edit1"), r.texto);
  }
  escribir("Edit1", "0.02");
  pulsar("btnNuevoMaterial");
  EXPECT_EQ(celda(1, 2), "0.020");
  elegirMaterial("Camaras", "Camara");
  pulsar("btnNuevoMaterial");
  EXPECT_EQ(celda(2, 2), "");
  EXPECT_EQ(celda(2, 6), "0.180");
  elegirMaterial("Fabricas", "Ladrillo macizo");
  escribir("Edit1", "0.24");
  pulsar("btnNuevoMaterial");
  EXPECT_EQ(celda(3, 2), "0.240");
  EXPECT_EQ(textoDe("edU"), "1.52");  // 1 / (0.17 + 0.02/0.85 + 0.18 + 0.24/0.85)
  pulsar("btnAceptarCer");
  Layers* l = construccion(nuevo);
  EXPECT_EQ(lista(l, "Materiales"), (std::vector<std::string>{"Ladrillo macizo", "Camara", "Ladrillo macizo"}));
  // After accepting, the page's U is the stored construction's.
  float u = 0;
  ASSERT_TRUE(l->calcularU(u));
  EXPECT_EQ(textoDe("edU"), Formato::decimales(u, 2));
}

TEST_F(EditoresTest, OperacionesSobreLaCapaSeleccionada) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kCerramientos, {"Fachadas", "Doble hoja"}));
  ASSERT_EQ(rejilla()->rowCount(), 5);
  // A layer clicked shows its own thickness, not its material's ("Cambiar"
  // would write it); of two layers of one material, the selected one goes.
  QTableWidget* g = rejilla();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 1)).center());
  EXPECT_EQ(textoDe("Edit1"), "0.1150");
  pulsar("btnCambiarCer");
  EXPECT_EQ(celda(1, 2), "0.1150");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(3, 1)).center());
  EXPECT_EQ(rejilla()->currentRow(), 3);
  EXPECT_EQ(textoDe("Edit1"), "0.2400");
  pulsar("btnEliminarCer");
  EXPECT_EQ(celda(1, 2), "0.1150");
  EXPECT_EQ(celda(2, 1), "Yeso");
  EXPECT_EQ(celda(3, 1), "");
  // Moving: up from the first row does nothing; down swaps.
  rejilla()->setCurrentCell(1, 1);
  pulsar("btnSubir");
  EXPECT_EQ(celda(1, 1), "Ladrillo macizo");
  control<QPushButton>("btnBajar")->setEnabled(true);
  c->bajarCapa();
  EXPECT_EQ(celda(1, 1), "Yeso");
  EXPECT_EQ(celda(2, 1), "Ladrillo macizo");
  EXPECT_EQ(rejilla()->currentRow(), 2);
  // Changing the selected layer.
  elegirMaterial("Aislantes", "EPS");
  // A material whose thickness may not change takes its own.
  EXPECT_FALSE(control<QWidget>("Edit1")->isEnabled());
  rejilla()->setCurrentCell(2, 1);
  elegirMaterial("Aislantes", "EPS");
  pulsar("btnCambiarCer");
  EXPECT_EQ(celda(2, 1), "EPS");
  EXPECT_EQ(celda(2, 2), "0.040");
  // The construction changes only on "Aceptar".
  EXPECT_EQ(lista(construccion("Doble hoja"), "Materiales").size(), 3u);
  pulsar("btnAceptarCer");
  EXPECT_EQ(lista(construccion("Doble hoja"), "Materiales"), (std::vector<std::string>{"Yeso", "EPS"}));
}

TEST_F(EditoresTest, LaFranjaDeLaSeccionTieneUnDibujoPorCapaConDibujo) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kCerramientos, {"Fachadas", "Doble hoja"}));
  // Brick 0.115 m and 0.24 m at 300 pixels per metre; the plaster's picture
  // file is missing and leaves no gap.
  std::vector<int> anchos;
  for (QLabel* l : f().franjaCapas->findChildren<QLabel*>()) anchos.push_back(l->width());
  EXPECT_EQ(anchos, (std::vector<int>{34, 72}));
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  EXPECT_EQ(f().franjaCapas->findChildren<QLabel*>().size(), 1);
}

TEST_F(EditoresTest, UnaCapaSinMaterialOConConductividadCeroNoDaU) {
  ASSERT_NE(abrirEditores(), nullptr);
  // A layer whose material the list lacks shows its name alone, gives no U
  // and is kept on acceptance with its thickness.
  Layers* muro = construccion("Muro");
  muro->ponAtributoLista("Materiales", {"Ladrillo macizo", "Fantasma"});
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  EXPECT_EQ(celda(2, 1), "Fantasma");
  for (int col : {2, 3, 6}) EXPECT_EQ(celda(2, col), "");
  EXPECT_EQ(textoDe("edU"), "--");
  pulsar("btnAceptarCer");
  EXPECT_EQ(lista(muro, "Materiales"), (std::vector<std::string>{"Ladrillo macizo", "Fantasma"}));
  EXPECT_EQ(lista(muro, "Espesores")[1], "0.0500");
  // A conductivity of 0 (set as a number, unchecked) gives no U either.
  muro->ponAtributoLista("Materiales", {"Ladrillo macizo", "Camara"});
  c->baseDatos()->dameElemento(13, "Ladrillo macizo")->ponAtributoReal("Conductividad", 0.0f);
  seleccionar(en(kCerramientos, {"Fachadas", "Doble hoja"}));
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  EXPECT_EQ(textoDe("edU"), "--");
}

TEST_F(EditoresTest, VeinteCapasSobrevivenAceptarGuardarYAbrir) {
  const std::string ruta = (tmp.ruta() / "E.bdc").string();
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  elegirMaterial("Revestimientos", "Yeso");
  for (int i = 0; i < 18; ++i) {
    escribir("Edit1", "0.01");
    pulsar("btnNuevoMaterial");
  }
  EXPECT_EQ(rejilla()->rowCount(), 22);
  pulsar("btnAceptarCer");
  EXPECT_EQ(lista(construccion("Muro"), "Materiales").size(), 20u);
  ASSERT_TRUE(c->guardar(ruta));
  abrir(ruta);
  Layers* muro = construccion("Muro");
  ASSERT_NE(muro, nullptr);
  EXPECT_EQ(lista(muro, "Materiales").size(), 20u);
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  EXPECT_EQ(rejilla()->rowCount(), 22);
  EXPECT_EQ(celda(20, 1), "Yeso");
  // 1 / (0.17 + 0.24/0.85 + 0.18 + 18 x 0.01/0.57)
  EXPECT_EQ(textoDe("edU"), "1.05");
}

// The catalogue's constructions carry their U, worked by EN ISO 6946 in the
// comment line above each record: the page shows the same to two decimals.
TEST_F(EditoresTest, LaUDeCadaCerramientoDelCatalogoEsLaDeSuComentario) {
  const std::string catalogo = std::string(VATRO_SOURCE_DIR) + "/data/Libreria/BDCatalogo.bdc";
  std::ifstream fichero(catalogo);
  const std::regex comentario(R"(^\$ U = .* = ([0-9.]+) W)"), registro(R"re(^"([^"]+)" = LAYERS)re");
  std::vector<std::pair<std::string, std::string>> esperadas;
  std::string linea, u;
  while (std::getline(fichero, linea)) {
    std::smatch m;
    if (std::regex_search(linea, m, comentario)) u = m[1];
    else if (std::regex_search(linea, m, registro) && !u.empty()) {
      esperadas.emplace_back(m[1], u);
      u.clear();
    }
  }
  ASSERT_GE(esperadas.size(), 5u);
  c = abrir(catalogo);
  ASSERT_NE(c, nullptr);
  auto* lista = c->baseDatos()->dameCerramientos();
  for (const auto& [nombre, valor] : esperadas) {
    SCOPED_TRACE(nombre);
    ObjetoBase* l = lista->dameItem(nombre);
    ASSERT_NE(l, nullptr);
    seleccionar(en(kCerramientos, {l->dameGrupo(), nombre}));
    const double esperada = std::stod(valor);
    EXPECT_EQ(textoDe("edU"), Formato::decimales(esperada, 2));
  }
}

TEST_F(EditoresTest, ConLaComaRegionalSeMuestraYSeTecleaConComa) {
  plataforma::ponSeparadorDecimal(',');
  struct Restaurar {
    ~Restaurar() { plataforma::ponSeparadorDecimal('.'); }
  } restaurar;
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kMateriales, {"Fabricas", "Ladrillo macizo"}));
  EXPECT_EQ(textoDe("edConductividad"), "0,850");
  escribir("edConductividad", "0,8");
  pulsar("btnAceptarMat");
  EXPECT_FLOAT_EQ(real(13, "Ladrillo macizo", "Conductividad"), 0.8f);
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  EXPECT_EQ(celda(1, 3), "0,800");
  EXPECT_EQ(celda(2, 6), "0,180");
  EXPECT_EQ(textoDe("edU"), "1,54");  // 1 / (0.17 + 0.24/0.8 + 0.18)
  elegirMaterial("Revestimientos", "Yeso");
  escribir("Edit1", "0,02");
  pulsar("btnNuevoMaterial");
  EXPECT_EQ(celda(3, 2), "0,020");
  pulsar("btnAceptarCer");
  EXPECT_FLOAT_EQ(construccion("Muro")->dameEspesor(2), 0.02f);
}

// --- Glazings -----------------------------------------------------------------------------

TEST_F(EditoresTest, UnVidrioSinFactorSolarNoSeGuardaYUnoFijoSoloLoRecibe) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kVidrios, {"Simples"}));
  c->crearElemento(10);
  EXPECT_EQ(textoDe("edFactorSolarAcr"), "");
  EXPECT_EQ(colorDe("edFactorSolarAcr"), verde());
  avisos.olvidar();
  pulsar("btnAceptarAcr");
  EXPECT_TRUE(visto("Introduzca el valor del factor solar"));
  auto* nuevo = dynamic_cast<Acristalamiento*>(c->elementoActual());
  ASSERT_NE(nuevo, nullptr);
  EXPECT_FALSE(nuevo->tieneFactorSolar());
  EXPECT_FALSE(c->baseDatos()->comprobar());
  // A text that is no number stays undefined too.
  escribir("edFactorSolarAcr", "abc");
  pulsar("btnAceptarAcr");
  EXPECT_FALSE(nuevo->tieneFactorSolar());
  escribir("edFactorSolarAcr", "0,62");
  pulsar("btnAceptarAcr");
  EXPECT_FLOAT_EQ(nuevo->dameFactorSolar(), 0.62f);
  EXPECT_TRUE(c->baseDatos()->comprobar());

  // CHANGE = NO: name and U locked, g and "Aceptar" open.
  seleccionar(en(kVidrios, {"Dobles", "Doble fijo"}));
  EXPECT_EQ(textoDe("edFactorSolarAcr"), "0.760");
  EXPECT_FALSE(control<QWidget>("edNombreAcr")->isEnabled());
  EXPECT_FALSE(control<QWidget>("edConductanciaAcr")->isEnabled());
  EXPECT_TRUE(control<QWidget>("edFactorSolarAcr")->isEnabled());
  EXPECT_TRUE(control<QWidget>("btnAceptarAcr")->isEnabled());
  escribir("edFactorSolarAcr", "0.7");
  pulsar("btnAceptarAcr");
  EXPECT_FLOAT_EQ(real(10, "Doble fijo", "Factor solar"), 0.7f);
  // A window type naming it is told so, and warns on acceptance.
  auto* ventana = dynamic_cast<Hueco*>(c->baseDatos()->dameElemento(16, "Ventana"));
  EXPECT_TRUE(ventana->acristalamientoNoEditable());
  EXPECT_FALSE(dynamic_cast<Hueco*>(c->baseDatos()->dameElemento(16, "Puerta"))->acristalamientoNoEditable());
  seleccionar(en(kHuecos, {"Ventanas", "Ventana"}));
  avisos.olvidar();
  pulsar("btnAceptarHue");
  EXPECT_TRUE(visto("Por favor, compruebe el factor solar del vidrio"));
}

TEST_F(EditoresTest, ElegirElGrupoDelVidrioOfreceSusVidrios) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kHuecos, {"Ventanas", "Ventana"}));
  QComboBox* grupo = control<QComboBox>("cbGrupoVidrio");
  QComboBox* vidrio = control<QComboBox>("cbAcristalamiento");
  EXPECT_EQ(grupo->currentText(), "Dobles");
  EXPECT_EQ(vidrio->currentText(), "Doble fijo");
  EXPECT_EQ(control<QComboBox>("cbMarco")->currentText(), "PVC");
  grupo->setCurrentIndex(grupo->findText("Simples"));
  EXPECT_EQ(vidrio->currentText(), "Simple");
  EXPECT_EQ(vidrio->count(), 2);
  pulsar("btnAceptarHue");
  std::string t;
  c->baseDatos()->dameElemento(16, "Ventana")->dameAtributoTexto("Acristalamiento", t);
  EXPECT_EQ(t, "Simple");
}

// The window's U and solar factor, area-weighted over glazing and frame
// (the simplified rule of EN ISO 10077-1), follow the page's choices:
// "Doble fijo" Ug 2.9, g 0.76 and "PVC" Uf 2.2, absorptance 0.2.
TEST_F(EditoresTest, ElHuecoMuestraSuUYSuFactorSolar) {
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kHuecos, {"Ventanas", "Ventana"}));
  struct Caso {
    const char* grupoVidrio;
    const char* porcentaje;
    const char* u;
    const char* g;
  };
  // 0.6 x 2.9 + 0.4 x 2.2 = 2.62; 0.6 x 0.76 + 0.4 x 0.04 x 2.2 x 0.2 = 0.463.
  for (const Caso& k : {Caso{"Dobles", "40", "2.62", "0.46"}, Caso{"Dobles", "0", "2.90", "0.76"},
                        Caso{"Dobles", "abc", "--", "--"}}) {
    QComboBox* grupo = control<QComboBox>("cbGrupoVidrio");
    grupo->setCurrentIndex(grupo->findText(k.grupoVidrio));
    control<QLineEdit>("edPorcentajeHue")->setText(k.porcentaje);
    EXPECT_EQ(textoDe("edUHue"), k.u) << k.porcentaje;
    EXPECT_EQ(textoDe("edFactorSolarVentanaHue"), k.g) << k.porcentaje;
  }
  EXPECT_TRUE(control<QLineEdit>("edUHue")->isReadOnly());
}

// --- Saving ----------------------------------------------------------------------------------

TEST_F(EditoresTest, CadaClaseEditadaGuardadaYAbiertaDevuelveSusValoresYLaLibreriaSeConserva) {
  const std::string ruta = (tmp.ruta() / "E.bdc").string();
  ASSERT_NE(abrirEditores(), nullptr);
  seleccionar(en(kMateriales, {"Fabricas", "Ladrillo macizo"}));
  escribir("edConductividad", "0,72");
  pulsar("btnAceptarMat");
  seleccionar(en(kCerramientos, {"Fachadas", "Muro"}));
  escribir("edNombreCer", "Muro nuevo");
  pulsar("btnAceptarCer");
  seleccionar(en(kVidrios, {"Simples", "Simple"}));
  escribir("edConductanciaAcr", "5.1");
  escribir("edFactorSolarAcr", "0.81");
  pulsar("btnAceptarAcr");
  seleccionar(en(kMarcos, {"PVC", "PVC"}));
  escribir("edFrameAbs", "0.35");
  pulsar("btnAceptarMar");
  seleccionar(en(kHuecos, {"Puertas", "Puerta"}));
  escribir("edPorcentajeHue", "40");
  pulsar("btnAceptarHue");
  seleccionar(en(kPuentes, {"Pilares", "PT pilar"}));
  escribir("edEfe", "0.66");
  control<QComboBox>("cbZona")->setCurrentText("D");
  pulsar("btnAceptarPue");
  ASSERT_TRUE(c->guardar(ruta));

  c = abrir(ruta);
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(real(13, "Ladrillo macizo", "Conductividad"), 0.72f);
  ASSERT_NE(construccion("Muro nuevo"), nullptr);
  EXPECT_EQ(lista(construccion("Muro nuevo"), "Materiales"), (std::vector<std::string>{"Ladrillo macizo", "Camara"}));
  EXPECT_FLOAT_EQ(real(10, "Simple", "Conductancia"), 5.1f);
  EXPECT_NEAR(real(10, "Simple", "Factor solar"), 0.81f, 1e-6);
  EXPECT_FLOAT_EQ(real(11, "PVC", "frameAbs"), 0.35f);
  EXPECT_FLOAT_EQ(real(16, "Puerta", "Porcentaje"), 40.0f);
  EXPECT_FLOAT_EQ(real(63, "PT pilar", "Efe"), 0.66f);
  std::string zona;
  c->baseDatos()->dameElemento(63, "PT pilar")->dameAtributoTexto("Zona", zona);
  EXPECT_EQ(zona, "D");
  // The library items of every kind are still there, still library items.
  const std::pair<int, const char*> libreria[] = {
      {13, "Mortero cat"}, {12, "Muro cat"}, {10, "Vidrio cat"}, {11, "Metal cat"}, {16, "Hueco cat"}, {63, "PT cat"}};
  for (const auto& [tipo, nombre] : libreria) {
    SCOPED_TRACE(nombre);
    ObjetoBase* o = c->baseDatos()->dameElemento(tipo, nombre);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->esLibreria());
  }
  // A project file still leaves them out (the catalogue supplies them).
  std::ostringstream proyecto;
  c->baseDatos()->escribirBDL(proyecto);
  EXPECT_EQ(proyecto.str().find("\"Mortero cat\" = MATERIAL"), std::string::npos);
}

// VATRO_FOTOS=<folder>: one picture of each editor with the installation's
// own material and bridge pictures, to look at.
TEST_F(EditoresTest, FotosDeLosEditores) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  fs::copy(std::string(VATRO_SOURCE_DIR) + "/data/Imagenes", tmp.ruta() / "Imagenes",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  ASSERT_NE(abrirEditores(), nullptr);
  c->baseDatos()->dameElemento(13, "Camara")->ponAtributoTexto("Imagen", "Camara.bmp");
  c->baseDatos()->dameElemento(13, "Yeso")->ponAtributoTexto("Imagen", "Yeso.bmp");
  c->baseDatos()->dameElemento(63, "PT pilar")->ponAtributoTexto("Imagen", "Pilar.bmp");
  principal->resize(1150, 900);
  const std::pair<Ruta, const char*> fotos[] = {
      {en(kMateriales, {"Fabricas", "Ladrillo macizo"}), "tesmo-editor-material.png"},
      {en(kCerramientos, {"Fachadas", "Doble hoja"}), "tesmo-editor-cerramiento.png"},
      {en(kVidrios, {"Dobles", "Doble fijo"}), "tesmo-editor-vidrio.png"},
      {en(kMarcos, {"PVC", "PVC"}), "tesmo-editor-marco.png"},
      {en(kHuecos, {"Ventanas", "Ventana"}), "tesmo-editor-hueco.png"},
      {en(kPuentes, {"Pilares", "PT pilar"}), "tesmo-editor-puente.png"},
  };
  for (const auto& [ruta, nombre] : fotos) {
    seleccionar(ruta);
    for (std::size_t i = 1; i < ruta.size(); ++i) nodo(c, Ruta(ruta.begin(), ruta.begin() + static_cast<std::ptrdiff_t>(i)))->setExpanded(true);
    QApplication::processEvents();
    EXPECT_TRUE(principal->grab().save(QString(carpeta) + "/" + nombre));
  }
}

}  // namespace
