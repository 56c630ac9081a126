// The work plane: its WORK-SPACE record as a new process writes it and as
// it reads back, its level by the view's option, its arrow turned by the
// building's angle, its size and colour changes.  Nothing is drawn.
#include <sstream>
#include <string>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkDiskSource.h>
#include <vtkFollower.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "core/LeerBDL.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/escena3d/Vedificio.h"
#include "tests/model/InstalacionModelo.h"

namespace {

class EspacioTrabajoTest : public pruebas::InstalacionModelo {
 protected:
  static std::string registro(const EspacioTrabajo& plano) {
    std::ostringstream s;
    plano.escribir(s);
    return s.str();
  }
  static void leer(EspacioTrabajo& plano, const std::string& texto) {
    const LeerBDL lector = LeerBDL::desdeTexto(texto);
    plano.leer(LeerBDL(lector, "WORK-SPACE", "Espacio de Trabajo"));
  }
  // Height of the rectangle's points and of the ring.
  static double alturaPlano(const EspacioTrabajo& p) {
    return vtkPolyData::SafeDownCast(p.actorPlano()->GetMapper()->GetInput())->GetPoint(2)[2];
  }
  static double alturaAnillo(const EspacioTrabajo& p) { return p.actorAnillo()->GetPosition()[2]; }
  // Where the arrow's tip lies in the scene.
  static std::array<double, 3> punta(const EspacioTrabajo& p) {
    double local[4];
    vtkPolyData::SafeDownCast(p.actorFlecha()->GetMapper()->GetInput())->GetPoint(0, local);
    local[3] = 1;
    double mundo[4];
    p.actorFlecha()->GetMatrix()->MultiplyPoint(local, mundo);
    return {mundo[0], mundo[1], mundo[2]};
  }

  vtkNew<vtkRenderer> renderer;
};

const std::string kNuevo =
    "\"Espacio de Trabajo\" = WORK-SPACE\n"
    "    WIDTH      =             60\n"
    "    HIGHT      =             60\n"
    "    Z          =              0\n"
    "    BULB-TRA   = \"Default.bulb\"\n"
    "    BULB-REF   = \"Default.bulb\"\n"
    "    TRAN       =              0\n"
    "    REFL       =            0.7\n"
    "      ..\n";

TEST_F(EspacioTrabajoTest, ElRegistroDeUnProcesoNuevoYSuVuelta) {
  EspacioTrabajo plano;
  EXPECT_EQ(registro(plano), kNuevo);

  // Every value goes and comes back.
  plano.ponAnchura(42.5f);
  plano.ponAltura(31.25f);
  plano.ponCota(-1.5f);
  plano.ponTransmisividad(0.125f);
  plano.ponReflectividad(0.3f);
  leer(plano, "\"Espacio de Trabajo\" = WORK-SPACE\n BULB-TRA = \"Sol.bulb\"\n BULB-REF = \"Cielo.bulb\"\n ..\n");
  const std::string escrito = registro(plano);
  EspacioTrabajo otro;
  leer(otro, escrito);
  EXPECT_FLOAT_EQ(otro.dameAnchura(), 42.5f);
  EXPECT_FLOAT_EQ(otro.dameAltura(), 31.25f);
  EXPECT_FLOAT_EQ(otro.dameCota(), -1.5f);
  EXPECT_FLOAT_EQ(otro.dameTransmisividad(), 0.125f);
  EXPECT_FLOAT_EQ(otro.dameReflectividad(), 0.3f);
  EXPECT_EQ(otro.dameBulboTra(), "Sol.bulb");
  EXPECT_EQ(otro.dameBulboRef(), "Cielo.bulb");
  EXPECT_EQ(registro(otro), escrito);

  // A record without names gives "Diffuse"; one without a width keeps the
  // width the plane had.
  leer(otro, "\"Espacio de Trabajo\" = WORK-SPACE\n HIGHT = 20\n ..\n");
  EXPECT_EQ(otro.dameBulboTra(), "Diffuse");
  EXPECT_EQ(otro.dameBulboRef(), "Diffuse");
  EXPECT_FLOAT_EQ(otro.dameAnchura(), 42.5f);
  EXPECT_FLOAT_EQ(otro.dameAltura(), 20);
  EXPECT_NE(registro(otro).find("    BULB-TRA   = \"Diffuse\"\n"), std::string::npos);

  otro.reiniciar();
  EXPECT_EQ(registro(otro), kNuevo);
}

TEST_F(EspacioTrabajoTest, LeerPoneLaExtensionDeLaEscenaYSusEjes) {
  Vedificio escena(renderer);
  escena.crearEjes();
  EspacioTrabajo plano;
  plano.ponEscena(&escena);
  leer(plano, "\"Espacio de Trabajo\" = WORK-SPACE\n WIDTH = 100\n HIGHT = 80\n ..\n");
  EXPECT_FLOAT_EQ(escena.extension().xMin, -50);
  EXPECT_FLOAT_EQ(escena.extension().xMax, 50);
  EXPECT_FLOAT_EQ(escena.extension().yMin, -40);
  EXPECT_FLOAT_EQ(escena.extension().yMax, 40);
  EXPECT_NEAR(escena.etiquetaEje(1)->GetPosition()[0], 1.1 * 50 + 0.5, 1e-5);
}

TEST_F(EspacioTrabajoTest, SuNivelSigueALaOpcionDeLaVista) {
  EspacioTrabajo plano;
  plano.ponVentanaVisualizacion(renderer);
  plano.crearActores();
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 3);
  EXPECT_NEAR(alturaPlano(plano), -0.01, 1e-6);
  EXPECT_DOUBLE_EQ(alturaAnillo(plano), 0) << "the ring lies at 0 until the plane is first moved";

  plano.ponNivelVista(true, 3.0f);
  plano.actualizarPosicion();
  EXPECT_NEAR(alturaPlano(plano), 2.99, 1e-6);
  EXPECT_NEAR(alturaAnillo(plano), 3.01, 1e-6);
  EXPECT_NEAR(punta(plano)[2], 3.01, 1e-6);

  plano.ponCota(1.0f);
  plano.ponNivelVista(false, 3.0f);
  plano.actualizarPosicion();
  EXPECT_NEAR(alturaPlano(plano), 0.99, 1e-6);
  EXPECT_NEAR(alturaAnillo(plano), 1.01, 1e-6);
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 3);

  // The same width re-places nothing; another one does.
  plano.ponNivelVista(true, 5.0f);
  plano.ponAnchura(60);
  EXPECT_NEAR(alturaPlano(plano), 0.99, 1e-6);
  plano.ponAnchura(80);
  EXPECT_NEAR(alturaPlano(plano), 4.99, 1e-6);
  EXPECT_NEAR(vtkPolyData::SafeDownCast(plano.actorPlano()->GetMapper()->GetInput())->GetPoint(1)[0], 40, 1e-6);
}

TEST_F(EspacioTrabajoTest, LaFlechaGiraConElEdificio) {
  Edificio::dameInstancia("Edificio")->ponAtributoTexto("Ángulo", "90");
  EspacioTrabajo plano;
  plano.ponVentanaVisualizacion(renderer);
  plano.ponAltura(40);
  plano.crearActores();
  // Before it is moved the arrow points along +y, 2 m long (H = 40).
  auto p = punta(plano);
  EXPECT_NEAR(p[0], -0.45 * 60, 1e-5);
  EXPECT_NEAR(p[1], 0.45 * 40 + 2, 1e-5);
  EXPECT_NEAR(plano.anillo()->GetInnerRadius(), 1.6, 1e-6);
  EXPECT_NEAR(plano.anillo()->GetOuterRadius(), 1.68, 1e-6);
  for (int vez = 0; vez < 2; ++vez) {
    plano.actualizarPosicion();
    p = punta(plano);
    EXPECT_NEAR(p[0], -0.45 * 60 - 2, 1e-5) << vez;
    EXPECT_NEAR(p[1], 0.45 * 40, 1e-5) << vez;
  }
  EXPECT_FLOAT_EQ(plano.dameAnguloNorte(), 90);
}

TEST_F(EspacioTrabajoTest, ElColorAntesYDespuesDeLosActores) {
  EspacioTrabajo plano;
  plano.ponVentanaVisualizacion(renderer);
  plano.ponColor(QColor(255, 0, 51));
  vtkProperty* p = plano.actorPlano()->GetProperty();
  plano.crearActores();
  EXPECT_DOUBLE_EQ(p->GetColor()[0], 1);
  EXPECT_DOUBLE_EQ(p->GetColor()[2], 0.2);
  EXPECT_DOUBLE_EQ(p->GetAmbient(), 0.8);
  EXPECT_DOUBLE_EQ(p->GetDiffuse(), 0.2);
  plano.ponColor(QColor(0, 0, 255));
  EXPECT_DOUBLE_EQ(p->GetColor()[2], 1);
  EXPECT_DOUBLE_EQ(p->GetAmbient(), 1);
  EXPECT_DOUBLE_EQ(p->GetDiffuse(), 0);
}

}  // namespace
