// The groups of a project: the group dialog and its refusals, the results
// tree's create, edit and delete commands, hanging the groups in a new tree
// and the project file's records.
#include <sstream>

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "core/Cambios.h"
#include "core/LeerBDL.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/qt/Modal.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/forms/Controles.h"
#include "results/forms/groups/NodosAgrupaciones.h"
#include "results/groups/Agrupaciones.h"
#include "results/forms/groups/TforVentanaUnionResEspacio.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using S = RegistroDia::Serie;
using Dialogo = TforVentanaUnionResEspacio;

// The results of examples/vivienda (floors P01: P01_E01, P01_E02; P02:
// P02_E01, P02_E02) and a model of the same floors without P02_E02, whose
// P02 also holds a space named P01_E01 and a space without results.
class Agrupar : public pruebas::InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    pruebas::aplicacionQt();
    Version::dameInstancia()->ponVersion(Version::kPelmar);
    ponerBytes("P", datos("vivienda.res"));
    ASSERT_TRUE(r.leerDemanda("P"));
    Edificio* modelo = Edificio::dameInstancia();
    for (auto [planta, espacios] : {std::pair<const char*, std::vector<const char*>>{"P01", {"P01_E01", "P01_E02"}},
                                    {"P02", {"P02_E01", "P01_E01", "Sin_Resultados"}}}) {
      auto* p = new Planta(planta);
      modelo->anadirHijo(p);
      for (const char* e : espacios) p->anadirHijo(new Espacio(e));
    }
    // Space k's heating peak: -100 (k + 1) W at hour 5 of record 10 + k.
    tmp.escribir("tmp/Cargas.TV", pruebas::ficheroCargas(4 * 168, [](int n, int s, int h) {
      return s == S::Q_T && h == 5 && n % 168 == 10 + n / 168 ? -100.0f * static_cast<float>(n / 168 + 1) : 0.0f;
    }));
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas.TV"));
    std::string bytes;
    plataforma::leerBytes(tmp.fichero("tmp/Cargas.TV"), bytes);
    tmp.escribir("tmp/Cargas1.TV", bytes);
    tmp.escribir("tmp/Cargas1.TC", bytes);
    for (int p = 0; p < r.dameEdificio()->dameNumeroHijos(); ++p)
      for (int e = 0; e < r.dameEdificio()->dameHijo(p)->dameNumeroHijos(); ++e) {
        auto* res = dynamic_cast<ResEspacio*>(r.dameEdificio()->dameHijo(p)->dameHijo(e));
        res->ficheroTV = res->ficheroTC = tv.get();
      }
    Cambios::dameInstancia()->inicializar();
  }
  void TearDown() override {
    formularios::instalarMostrador({});
    Edificio::destruirInstancia();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    InstalacionResultados::TearDown();
  }

  QStandardItem* nodoAgrupaciones() { return NodosAgrupaciones::nodoAgrupaciones(modelo); }
  ResEspacio* resultado(int planta, int espacio) {
    return dynamic_cast<ResEspacio*>(r.dameEdificio()->dameHijo(planta)->dameHijo(espacio));
  }
  // Selects the tree node of a space (or of a floor, without a space name).
  static void elegir(Dialogo& d, const QString& planta, const QString& espacio = QString()) {
    for (int i = 0; i < d.Arbol->topLevelItemCount(); ++i) {
      QTreeWidgetItem* p = d.Arbol->topLevelItem(i);
      if (p->text(0) != planta) continue;
      if (espacio.isEmpty()) return d.Arbol->setCurrentItem(p);
      for (int j = 0; j < p->childCount(); ++j)
        if (p->child(j)->text(0) == espacio) return d.Arbol->setCurrentItem(p->child(j));
    }
    FAIL() << "no node " << planta.toStdString() << "/" << espacio.toStdString();
  }
  static void anadir(Dialogo& d, const QString& planta, const QString& espacio) {
    elegir(d, planta, espacio);
    d.Button1Click();
  }
  // Creates a group through the command, the dialog filled by `rellenar`.
  void crear(const std::function<void(Dialogo&)>& rellenar) {
    formularios::instalarMostrador([&](QDialog& q) {
      auto& d = dynamic_cast<Dialogo&>(q);
      rellenar(d);
      return d.result();
    });
    NodosAgrupaciones::crearAgrupacion(agrupaciones, nullptr, r, nodoAgrupaciones());
  }

  QStandardItemModel modelo;
  Agrupaciones agrupaciones;
  Resultados r{pruebas::arbolDe(modelo), &agrupaciones.registro()};
  std::unique_ptr<FicheroCargas> tv;
};

TEST_F(Agrupar, TheDialogRefusesAndStaysOpen) {
  struct Caso {
    const char* nombre;
    std::function<void(Dialogo&)> accion;
    const char* mensaje;  // null: nothing shown
  };
  agrupaciones.anadir(std::make_unique<UnionResEspacio>())->nombre = "Ocupado";
  const Caso casos[] = {
      {"no node", [](Dialogo& d) { d.Button1Click(); }, "Debe seleccionar un espacio del arbol"},
      {"a floor", [](Dialogo& d) { elegir(d, "P01"); d.Button1Click(); }, "Debe seleccionar un espacio del arbol"},
      {"the building", [](Dialogo& d) { elegir(d, "Edificio"); d.Button1Click(); }, "Debe seleccionar un espacio del arbol"},
      {"double click on a floor", [](Dialogo& d) { elegir(d, "P01"); d.ArbolDblClick(); }, nullptr},
      {"same name on another floor",
       [](Dialogo& d) {
         anadir(d, "P01", "P01_E01");
         anadir(d, "P02", "P01_E01");
       },
       "El espacio seleccionado ya pertenece a la agrupación"},
      {"no result", [](Dialogo& d) { anadir(d, "P02", "Sin_Resultados"); }, "No se encuentra el objeto de resultados"},
      {"remove with no line", [](Dialogo& d) { d.Button2Click(); }, "Debe seleccionar un elemento de la lista"},
      {"empty name",
       [](Dialogo& d) {
         anadir(d, "P01", "P01_E01");
         anadir(d, "P01", "P01_E02");
         d.Button3Click();
       },
       "Debe introducir un nombre para la agrupación"},
      {"one space",
       [](Dialogo& d) {
         d.edtNombre->setText("G");
         anadir(d, "P01", "P01_E01");
         d.Button3Click();
       },
       "Debe añadir al menos dos espacios para crear la agrupación"},
      {"a quote in the name",
       [](Dialogo& d) {
         d.edtNombre->setText("Ala \"B\"");
         anadir(d, "P01", "P01_E01");
         anadir(d, "P01", "P01_E02");
         d.Button3Click();
       },
       "El nombre de la agrupación no puede contener comillas (\")"},
      {"name in use",
       [](Dialogo& d) {
         d.edtNombre->setText("Ocupado");
         anadir(d, "P01", "P01_E01");
         anadir(d, "P01", "P01_E02");
         d.Button3Click();
       },
       "Ya existe una agrupación con el nombre Ocupado"},
  };
  for (const Caso& c : casos) {
    avisos.olvidar();
    crear([&](Dialogo& d) {
      c.accion(d);
      EXPECT_EQ(d.Lista->count(), static_cast<int>(d.miembrosSeleccionados.size())) << c.nombre;
    });
    if (c.mensaje) {
      ASSERT_EQ(avisos.cuantos(), 1u) << c.nombre;
      EXPECT_EQ(avisos.ultimo().texto, c.mensaje) << c.nombre;
      EXPECT_EQ(avisos.ultimo().titulo, "Error") << c.nombre;
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u) << c.nombre;
    }
    EXPECT_EQ(nodoAgrupaciones()->rowCount(), 0) << c.nombre;
    EXPECT_EQ(agrupaciones.grupos().size(), 1u) << c.nombre;
  }
  // A name of blanks is a name.
  crear([&](Dialogo& d) {
    d.edtNombre->setText("  ");
    anadir(d, "P01", "P01_E01");
    anadir(d, "P02", "P02_E01");
    d.Button3Click();
  });
  EXPECT_EQ(nodoAgrupaciones()->rowCount(), 1);
}

TEST_F(Agrupar, CreatingAddsTheGroupAndItsNode) {
  crear([&](Dialogo& d) {
    d.edtNombre->setText("Norte");
    anadir(d, "P01", "P01_E01");
    anadir(d, "P01", "P01_E02");
    anadir(d, "P02", "P02_E01");
    // The space picked in the tree is drawn.
    EXPECT_FALSE(d.foto->pixmap(Qt::ReturnByValue).isNull());
    // Removing the second keeps names and results paired.
    d.Lista->setCurrentRow(1);
    d.Button2Click();
    EXPECT_EQ(d.miembrosSeleccionados, (std::vector<ResEspacio*>{resultado(0, 0), resultado(1, 0)}));
    d.Button3Click();
  });
  ASSERT_EQ(nodoAgrupaciones()->rowCount(), 1);
  QStandardItem* nodo = nodoAgrupaciones()->child(0);
  EXPECT_EQ(nodo->text(), "Norte");
  EXPECT_EQ(arbol::dameIcono(nodo), 1);
  UnionResEspacio* g = NodosAgrupaciones::grupoDe(nodo);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g, agrupaciones.buscar("Norte"));
  EXPECT_EQ(g->nombresMiembros, (std::vector<std::string>{"P01_E01", "P02_E01"}));
  EXPECT_EQ(g->plantasMiembros, (std::vector<std::string>{"P01", "P02"}));
  EXPECT_EQ(g->miembros, (std::vector<ResEspacio*>{resultado(0, 0), resultado(1, 0)}));
  EXPECT_FLOAT_EQ(g->area, resultado(0, 0)->area + resultado(1, 0)->area);
  EXPECT_EQ(g->tipoUnion, UnionResEspacio::kSumaDeMaximos);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));

  // Cancelling another creation leaves nothing.
  crear([&](Dialogo& d) {
    d.edtNombre->setText("Sur");
    anadir(d, "P01", "P01_E01");
    anadir(d, "P01", "P01_E02");
    d.Button4Click();
  });
  EXPECT_EQ(nodoAgrupaciones()->rowCount(), 1);
  EXPECT_EQ(agrupaciones.grupos().size(), 1u);
}

TEST_F(Agrupar, EditingRenamesAndAChangeOfTypeComputesThePeaks) {
  crear([&](Dialogo& d) {
    d.edtNombre->setText("Norte");
    anadir(d, "P01", "P01_E01");
    anadir(d, "P01", "P01_E02");
    d.Button3Click();
  });
  QStandardItem* nodo = nodoAgrupaciones()->child(0);
  UnionResEspacio* g = NodosAgrupaciones::grupoDe(nodo);
  EXPECT_EQ(g->punta(CriterioPunta::local, CasoPunta::calefaccionTV).indiceMes, -1);
  formularios::instalarMostrador([&](QDialog& q) {
    auto& d = dynamic_cast<Dialogo&>(q);
    EXPECT_TRUE(d.editando);
    EXPECT_EQ(d.edtNombre->text(), "Norte");
    EXPECT_EQ(d.Lista->count(), 2);
    // Its own name is not "in use".
    d.edtNombre->setText("Norte");
    d.Button3Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.setResult(0);
    d.edtNombre->setText("Planta baja");
    d.rg->ponItemIndex(1);
    d.Button3Click();
    return d.result();
  });
  NodosAgrupaciones::editarAgrupacion(agrupaciones, r, nodo);
  EXPECT_EQ(nodo->text(), "Planta baja");
  EXPECT_EQ(g->nombre, "Planta baja");
  EXPECT_EQ(g->tipoUnion, UnionResEspacio::kMaximoDeLaSuma);
  // The sum's heating peak: -100 W on record 10 of the first space and
  // -200 W on record 11 of the second, both at hour 5.
  const PuntaGrupo& p = g->punta(CriterioPunta::local, CasoPunta::calefaccionTV);
  EXPECT_EQ(p.indiceMes, 1);
  EXPECT_EQ(p.diaAnual, 11);
  EXPECT_FLOAT_EQ(p.hora, 5.0f);

  avisos.olvidar();
  NodosAgrupaciones::editarAgrupacion(agrupaciones, r, nullptr);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Debe seleccionar un nodo del arbol");
}

TEST_F(Agrupar, DeletingAsksFirst) {
  crear([&](Dialogo& d) {
    d.edtNombre->setText("Norte");
    anadir(d, "P01", "P01_E01");
    anadir(d, "P01", "P01_E02");
    d.Button3Click();
  });
  QStandardItem* nodo = nodoAgrupaciones()->child(0);
  avisos.responder(plataforma::Respuesta::No);
  NodosAgrupaciones::eliminarAgrupacion(agrupaciones, nodo);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "¿Desea eliminar la agrupación Norte ?");
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  EXPECT_EQ(nodoAgrupaciones()->rowCount(), 1);
  avisos.responder(plataforma::Respuesta::Si);
  NodosAgrupaciones::eliminarAgrupacion(agrupaciones, nodo);
  EXPECT_EQ(nodoAgrupaciones()->rowCount(), 0);
  EXPECT_TRUE(agrupaciones.grupos().empty());
}

TEST_F(Agrupar, TheMenuOffersTheCommandsOfTheNode) {
  crear([&](Dialogo& d) {
    d.edtNombre->setText("Norte");
    anadir(d, "P01", "P01_E01");
    anadir(d, "P01", "P01_E02");
    d.Button3Click();
  });
  struct Caso {
    const QStandardItem* nodo;
    bool separador, crear, editar, eliminar;
  };
  const Caso casos[] = {
      {nodoAgrupaciones(), true, true, false, false},
      {nodoAgrupaciones()->child(0), true, false, true, true},
      {modelo.item(0), false, false, false, false},
      {modelo.item(0)->child(0), false, false, false, false},
  };
  for (const Caso& c : casos) {
    const NodosAgrupaciones::Menu m = NodosAgrupaciones::menuPara(c.nodo);
    EXPECT_EQ(m.separador, c.separador) << c.nodo->text().toStdString();
    EXPECT_EQ(m.crear, c.crear) << c.nodo->text().toStdString();
    EXPECT_EQ(m.editar, c.editar) << c.nodo->text().toStdString();
    EXPECT_EQ(m.eliminar, c.eliminar) << c.nodo->text().toStdString();
  }
}

TEST_F(Agrupar, ReadGroupsWaitAndMoveToEveryNewTree) {
  // Two records of a project file: the second names a space that is gone.
  LeerBDL lector = LeerBDL::desdeTexto(
      "\"Norte\" = SPC-UNION \n    UNION-TYPE = 1\n    MEMBER-SPACES = (\"P01_E01\",\n\"P01_E02\")\n"
      "    MEMBER-FLOORS = (\"P01\",\n\"P01\")\n  ..\n"
      "\"Viejo\" = SPC-UNION \n    UNION-TYPE = 0\n    MEMBER-SPACES = (\"P02_E01\",\n\"Derribado\")\n  ..\n");
  Agrupaciones leidas;
  leidas.registro().leerBDL(lector);
  ASSERT_EQ(leidas.grupos().size(), 2u);
  // Pending groups are written too.
  std::ostringstream escrito;
  leidas.registro().escribirBDL(escrito);
  EXPECT_NE(escrito.str().find("\"Norte\" = SPC-UNION"), std::string::npos);
  EXPECT_NE(escrito.str().find("\"Viejo\" = SPC-UNION"), std::string::npos);

  for (int calculo = 0; calculo < 2; ++calculo) {
    QStandardItemModel arbol;
    Resultados nuevos(pruebas::arbolDe(arbol), &leidas.registro());
    ASSERT_TRUE(nuevos.leerDemanda("P"));
    QStandardItem* raiz = NodosAgrupaciones::nodoAgrupaciones(arbol);
    ASSERT_EQ(raiz->rowCount(), 2);
    EXPECT_EQ(raiz->child(0)->text(), "Norte");
    EXPECT_EQ(raiz->child(1)->text(), "Viejo");
    UnionResEspacio* viejo = NodosAgrupaciones::grupoDe(raiz->child(1));
    ASSERT_EQ(viejo->miembros.size(), 1u);
    EXPECT_EQ(viejo->miembros[0], nuevos.dameEdificio()->dameHijo(1)->dameHijo(0));
    EXPECT_EQ(viejo->nombresMiembros, (std::vector<std::string>{"P02_E01"}));
    EXPECT_GT(NodosAgrupaciones::grupoDe(raiz->child(0))->area, 0.0f);
    // Once the load files are attached, "Máximo de la suma" has its peaks.
    UnionResEspacio* norte = NodosAgrupaciones::grupoDe(raiz->child(0));
    EXPECT_EQ(norte->punta(CriterioPunta::local, CasoPunta::calefaccionTV).indiceMes, -1);
    nuevos.leerCargas();
    EXPECT_EQ(norte->punta(CriterioPunta::local, CasoPunta::calefaccionTV).indiceMes, 1);
    EXPECT_EQ(norte->punta(CriterioPunta::local, CasoPunta::calefaccionTV).diaAnual, 11);
  }
  // The results are gone: no group keeps pointing at them.
  for (const auto& g : leidas.grupos()) EXPECT_TRUE(g->miembros.empty());
  EXPECT_EQ(leidas.grupos()[0]->nombresMiembros.size(), 2u);
}

}  // namespace
