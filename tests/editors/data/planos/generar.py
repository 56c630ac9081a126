#!/usr/bin/python3
# Makes the drawings the plan tests read, with Debian's python3-ezdxf
# (apt-get install python3-ezdxf).  Its output is kept beside it: run it
# again only to change a drawing, from this folder.
import ezdxf

# A floor in millimetres, as the older format writes it: walls as LINE and a
# closed POLYLINE, a column as a CIRCLE, a door swing as an ARC, dimensions on
# a layer of their own and a stray line on a layer named "LINE".
doc = ezdxf.new("R12")
for capa in ("MUROS", "Cotas", "LINE"):
    doc.layers.new(capa)
m = doc.modelspace()
m.add_line((1000, 2000), (11000, 2000), dxfattribs={"layer": "MUROS"})
m.add_line((1000, 2000), (1000, 8000), dxfattribs={"layer": "MUROS"})
m.add_polyline2d([(3000, 3000), (6000, 3000), (6000, 6000), (3000, 6000)], close=True,
                 dxfattribs={"layer": "MUROS"})
m.add_circle((8000, 5000), 250, dxfattribs={"layer": "MUROS"})
m.add_arc((2000, 2000), 900, 0, 90, dxfattribs={"layer": "MUROS"})
m.add_line((1000, 1500), (11000, 1500), dxfattribs={"layer": "Cotas"})
m.add_line((0, 0), (500, 500), dxfattribs={"layer": "LINE"})
doc.saveas("planta_r12.dxf")

# The same kind of floor in metres in the newer format: light polylines open,
# closed and closed with the linetype-generation bit (flags 129), an arc from
# 270 to 90 degrees, a text the reader leaves out, and a layer whose name
# holds a blank.
doc = ezdxf.new("R2000")
doc.layers.new("Capa Uno")
doc.layers.new("TABIQUES")
m = doc.modelspace()
m.add_lwpolyline([(0, 0), (10, 0), (10, 6), (0, 6)], close=True, dxfattribs={"layer": "Capa Uno"})
m.add_lwpolyline([(4, 0), (4, 6)], dxfattribs={"layer": "TABIQUES"})
cerrada = m.add_lwpolyline([(6, 1), (8, 1), (8, 3)], close=True, dxfattribs={"layer": "TABIQUES"})
cerrada.dxf.flags = cerrada.dxf.flags | 128
m.add_arc((5, 3), 1, 270, 90, dxfattribs={"layer": "TABIQUES"})
m.add_text("Salon", dxfattribs={"layer": "TABIQUES", "insert": (2, 2)})
doc.saveas("planta_r2000.dxf")
