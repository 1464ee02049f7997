// Compact uncoiler-straightener-feeder, product shot on white.
// Units are metres; the strip runs along +x, camera stands front-right.
#version 3.7;

global_settings { assumed_gamma 1.0 max_trace_level 6 }

#declare PassY  = 1.02;
#declare StripW = 0.16;
#declare StripT = 0.004;
#declare LineZ  = -0.17;     // strip centre line, in front of the support plate
#declare CoilC  = <-0.42, 1.28, LineZ>;
#declare CoilR  = 0.31;
#declare CoilRi = 0.11;

camera {
  location <1.55, 1.95, -2.75>
  look_at  <0.04, 0.8, -0.05>
  angle 44
  right x*351/298
}
background { rgb 1 }

// ---------- materials ----------
#declare F_Paint = finish { ambient 0 diffuse 0.75 specular 0.45 roughness 0.015 reflection 0.04 }
#declare T_Green   = texture { pigment { rgb <0.10, 0.38, 0.17> } finish { F_Paint } }
#declare T_GreenDk = texture { pigment { rgb <0.05, 0.22, 0.10> } finish { F_Paint } }
#declare T_Grey    = texture { pigment { rgb <0.55, 0.56, 0.57> } finish { F_Paint } }
#declare T_DarkGrey = texture { pigment { rgb 0.12 } finish { F_Paint } }
#declare T_Black   = texture { pigment { rgb 0.025 } finish { ambient 0 diffuse 0.6 specular 0.4 roughness 0.02 } }
#declare F_Metal = finish { ambient 0 diffuse 0.45 brilliance 2 specular 0.75 roughness 0.01 metallic reflection { 0.15, 0.4 metallic } }
#declare T_Steel  = texture { pigment { rgb <0.62, 0.64, 0.67> } normal { bumps 0.03 scale <0.2, 0.002, 0.002> } finish { F_Metal } }
#declare T_Chrome = texture { pigment { rgb <0.78, 0.79, 0.81> } finish { ambient 0 diffuse 0.25 specular 0.9 roughness 0.004 metallic reflection { 0.5, 0.65 metallic } } }
#declare T_CoilFace = texture {
  pigment {
    wood turbulence 0.003
    color_map { [0.0 rgb <0.54,0.56,0.59>] [0.5 rgb <0.64,0.66,0.69>] [0.8 rgb <0.44,0.45,0.47>] [1.0 rgb <0.54,0.56,0.59>] }
    scale 0.03
  }
  finish { F_Metal }
}
#declare T_Strip = texture {
  pigment { rgb <0.68, 0.70, 0.73> }
  normal { bumps 0.03 scale <0.3, 0.001, 0.001> }
  finish { ambient 0 diffuse 0.4 brilliance 2 specular 0.8 roughness 0.01 metallic reflection { 0.3, 0.5 metallic } }
}

// studio floor: white where lit, soft grey in shadow
plane { y, 0 texture { pigment { rgb 1 } finish { ambient 0 emission 0.62 diffuse 0.55 } } }

// ---------- base cabinet ----------
#macro Foot(X, Z)
  union {
    cylinder { <X, 0, Z>, <X, 0.02, Z>, 0.05 texture { T_Black } }
    cylinder { <X, 0.02, Z>, <X, 0.08, Z>, 0.012 texture { T_Chrome } }
  }
#end
union {
  Foot(-0.62, -0.3) Foot(0.62, -0.3) Foot(-0.62, 0.3) Foot(0.62, 0.3)
  box { <-0.7, 0.08, -0.35>, <0.7, 0.82, 0.35> texture { T_Green } }
  box { <-0.72, 0.82, -0.37>, <0.72, 0.86, 0.37> texture { T_Grey } }
  // door seams and handle on the front
  box { <-0.005, 0.14, -0.352>, <0.005, 0.76, -0.349> texture { T_GreenDk } }
  box { <-0.66, 0.14, -0.352>, <0.66, 0.15, -0.349> texture { T_GreenDk } }
  box { <-0.12, 0.45, -0.37>, <-0.06, 0.47, -0.35> texture { T_Chrome } }
  box { < 0.06, 0.45, -0.37>, < 0.12, 0.47, -0.35> texture { T_Chrome } }
  // nameplate
  box { <-0.55, 0.66, -0.356>, <-0.25, 0.74, -0.35> texture { pigment { rgb 0.95 } finish { F_Paint } } }
  box { <-0.53, 0.69, -0.358>, <-0.38, 0.71, -0.356> texture { T_GreenDk } }
}

// ---------- uncoiler ----------
union {
  // upright plate behind the coil, with gearbox
  box { <-0.58, 0.86, 0.02>, <-0.26, 1.52, 0.09> texture { T_Green } }
  cylinder { <-0.42, 1.52, 0.02>, <-0.42, 1.52, 0.09>, 0.16 texture { T_Green } }
  box { <-0.56, 0.95, 0.09>, <-0.28, 1.2, 0.3> texture { T_Grey } }
  cylinder { <-0.42, 1.07, 0.3>, <-0.42, 1.07, 0.52>, 0.1 texture { T_Grey } }
  // rear keeper disc and mandrel
  cylinder { CoilC + <0, 0, 0.19>, CoilC + <0, 0, 0.11>, 0.24 texture { T_GreenDk } }
  cylinder { CoilC + <0, 0, 0.11>, CoilC + <0, 0, -0.14>, CoilRi - 0.005 texture { T_Steel } }
  // front guide: hub and three arms
  cylinder { CoilC + <0, 0, -0.09>, CoilC + <0, 0, -0.15>, 0.06 texture { T_Chrome } }
  #declare A = 0;
  #while (A < 3)
    box { <-0.015, 0, -0.112>, <0.015, 0.27, -0.098> rotate z*(A*120 + 20) translate CoilC texture { T_Black } }
    #declare A = A + 1;
  #end
  // the coil
  difference {
    cylinder { <0, 0, -StripW/2>, <0, 0, StripW/2>, CoilR }
    cylinder { <0, 0, -1>, <0, 0, 1>, CoilRi }
    texture { T_CoilFace }
    translate CoilC
  }
}

// ---------- strip: from the coil's underside up to the inlet ----------
#declare P = <-0.02, PassY, LineZ>;
#declare D = vlength(<P.x - CoilC.x, P.y - CoilC.y, 0>);
#declare Base = atan2(P.y - CoilC.y, P.x - CoilC.x);
#declare Tang = Base - acos(CoilR / D);
#declare TP = CoilC + CoilR * <cos(Tang), sin(Tang), 0>;
#declare Free = vlength(P - TP);
#declare Slope = degrees(atan2(P.y - TP.y, P.x - TP.x));
box { <-0.005, 0, -StripW/2>, <Free + 0.005, StripT, StripW/2> rotate z*Slope translate TP texture { T_Strip } }
box { <P.x, PassY, LineZ - StripW/2>, <1.05, PassY + StripT, LineZ + StripW/2> texture { T_Strip } }

// ---------- straightener and feed head ----------
#declare RollR = 0.028;
#macro Roll(X, Y, R)
  union {
    cylinder { <X, Y, LineZ - 0.1>, <X, Y, LineZ + 0.1>, R texture { T_Chrome } }
    cylinder { <X, Y, LineZ - 0.16>, <X, Y, LineZ + 0.16>, 0.012 texture { T_Steel } }
  }
#end
union {
  // pedestal carrying the head
  box { <-0.06, 0.86, -0.33>, <0.68, 0.9, 0.3> texture { T_DarkGrey } }
  // side frames with windows
  #declare Frame = difference {
    box { <0.0, 0.9, -0.02>, <0.66, 1.3, 0.02> }
    box { <0.07, 0.96, -0.05>, <0.59, 1.17, 0.05> }
  }
  object { Frame translate z*(LineZ - 0.13) texture { T_Green } }
  object { Frame translate z*(LineZ + 0.13) texture { T_Green } }
  box { <0.0, 1.3, LineZ - 0.15>, <0.66, 1.35, LineZ + 0.15> texture { T_GreenDk } }
  // seven straightening rolls, four below and three above
  #declare K = 0;
  #while (K < 4)
    Roll(0.09 + K*0.09, PassY - RollR, RollR)
    #declare K = K + 1;
  #end
  #declare K = 0;
  #while (K < 3)
    Roll(0.135 + K*0.09, PassY + StripT + RollR, RollR)
    #declare K = K + 1;
  #end
  // feed roll pair at the outlet
  Roll(0.52, PassY - 0.045, 0.045)
  Roll(0.52, PassY + StripT + 0.045, 0.045)
  // adjusting screws with hand wheels
  #declare K = 0;
  #while (K < 2)
    cylinder { <0.18 + K*0.18, 1.06, LineZ>, <0.18 + K*0.18, 1.47, LineZ>, 0.012 texture { T_Chrome } }
    torus { 0.055, 0.008 translate <0.18 + K*0.18, 1.47, LineZ> texture { T_Black } }
    cylinder { <0.18 + K*0.18, 1.47, LineZ - 0.055>, <0.18 + K*0.18, 1.47, LineZ + 0.055>, 0.005 texture { T_Black } }
    cylinder { <0.18 + K*0.18 + 0.05, 1.47, LineZ>, <0.18 + K*0.18 + 0.05, 1.52, LineZ>, 0.007 texture { T_Black } }
    #declare K = K + 1;
  #end
  // pneumatic release cylinder over the feed rolls
  cylinder { <0.52, 1.35, LineZ>, <0.52, 1.5, LineZ>, 0.035 texture { T_Chrome } }
  // servo motor and gearbox behind the head
  box { <0.38, 0.92, LineZ + 0.15>, <0.64, 1.18, LineZ + 0.3> texture { T_Grey } }
  cylinder { <0.51, 1.05, LineZ + 0.3>, <0.51, 1.05, LineZ + 0.52>, 0.08 texture { T_Black } }
  // inlet side guides
  cylinder { <-0.01, PassY - 0.02, LineZ - StripW/2 - 0.012>, <-0.01, PassY + 0.04, LineZ - StripW/2 - 0.012>, 0.01 texture { T_Chrome } }
  cylinder { <-0.01, PassY - 0.02, LineZ + StripW/2 + 0.012>, <-0.01, PassY + 0.04, LineZ + StripW/2 + 0.012>, 0.01 texture { T_Chrome } }
}

// ---------- control panel on a swing arm ----------
union {
  cylinder { <0.66, 0.86, 0.22>, <0.66, 1.45, 0.22>, 0.02 texture { T_Grey } }
  box { <0.64, 1.43, 0.2>, <0.9, 1.47, 0.24> texture { T_Grey } }
  box { <0.8, 1.25, 0.14>, <1.02, 1.55, 0.22> rotate y*-25 translate <0.05, 0, -0.05> texture { T_Grey } }
  box { <0.83, 1.4, 0.13>, <0.99, 1.52, 0.14> rotate y*-25 translate <0.05, 0, -0.05>
        texture { pigment { rgb <0.05, 0.12, 0.2> } finish { ambient 0 diffuse 0.3 specular 0.9 roughness 0.005 reflection 0.15 } } }
  cylinder { <0.86, 1.31, 0.14>, <0.86, 1.31, 0.12>, 0.016 rotate y*-25 translate <0.05, 0, -0.05> texture { pigment { rgb <0.85, 0.05, 0.03> } finish { F_Paint } } }
  cylinder { <0.92, 1.31, 0.14>, <0.92, 1.31, 0.12>, 0.012 rotate y*-25 translate <0.05, 0, -0.05> texture { pigment { rgb <0.1, 0.6, 0.15> } finish { F_Paint } } }
  cylinder { <0.97, 1.31, 0.14>, <0.97, 1.31, 0.12>, 0.012 rotate y*-25 translate <0.05, 0, -0.05> texture { T_Black } }
}

// ---------- studio lights ----------
light_source {
  <-3, 6, -4>
  color rgb 1.05
  area_light <2.5, 0, 0>, <0, 0, 2.5>, 7, 7
  adaptive 1 jitter circular orient
}
light_source {
  <4, 3, -3>
  color rgb 0.45
  area_light <2, 0, 0>, <0, 2, 0>, 4, 4
  adaptive 1 jitter circular orient
}
light_source { <0, 4, 5> color rgb 0.25 shadowless }
