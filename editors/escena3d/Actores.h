#pragma once
// What the 3D view's drawings share: a sphere (its source and the
// actor that shows it), a filled polygon through a list of points and the
// triangles of an outline.
#include <vector>

#include <vtkSmartPointer.h>
#include <vtkType.h>

#include "platform/Escena3D.h"

class vtkActor;
class vtkPoints;
class vtkPolyData;
class vtkPolygon;
class vtkSphereSource;

struct Esfera {
  vtkSmartPointer<vtkSphereSource> fuente;
  vtkSmartPointer<vtkActor> actor;
};

// Centred on (x, y, z), of the radius and colour; `facetas` around and
// across (0: VTK's own).
Esfera crearEsfera(double x, double y, double z, double radio, double r, double g, double b, int facetas = 0);

// One polygon cell through every point, in order.
vtkSmartPointer<vtkPolyData> poligonoCerrado(vtkPoints* puntos);

// The triangles of an outline of two or more points, as positions in it,
// three a triangle, appended to `triangulos`: three points are their own
// triangle, more are cut into ears by `taller` (VTK's polygon, reused
// between calls), the very triangles VTK's triangle filter makes of the
// outline as one polygon cell, without a pipeline run for each.
void triangularContorno(const std::vector<plataforma::PuntoEscena>& puntos, vtkPolygon& taller,
                        std::vector<vtkIdType>& triangulos);
