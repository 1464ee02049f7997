// Coil-processing line in a factory hall: decoiler -> straightener -> press.
// Units are metres; the strip runs along +x, camera stands front-left.
#version 3.7;

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  radiosity {
    pretrace_start 0.08 pretrace_end 0.02
    count 50 nearest_count 5 error_bound 1.4
    recursion_limit 1 low_error_factor 0.6
    gray_threshold 0 brightness 1 adc_bailout 0.005
  }
}

#declare PassY   = 1.22;     // height of the strip through the machines
#declare StripW  = 0.50;
#declare StripT  = 0.008;    // exaggerated so it survives the small picture
#declare CoilC   = <-3.0, 0.74, 0>;
#declare CoilR   = 0.62;
#declare CoilRi  = 0.24;
#declare StrIn   = -1.15;    // x where the strip meets the straightener

camera {
  location <-5.4, 3.9, -4.6>
  look_at  <-0.1, 1.2, 0.6>
  angle 60
  aperture 0.05 blur_samples 24 focal_point <-1.5, 1.1, 0> confidence 0.9 variance 1/256
  right x*567/426
}

// ---------- materials ----------
#declare F_Paint = finish { ambient 0 diffuse 0.75 specular 0.35 roughness 0.02 reflection 0.03 }
#declare T_Green = texture { pigment { granite color_map { [0 rgb <0.11, 0.33, 0.16>] [1 rgb <0.09, 0.29, 0.14>] } scale 0.3 } normal { bumps 0.02 scale 0.01 } finish { F_Paint } }
#declare T_GreenDk = texture { pigment { rgb <0.05, 0.20, 0.09> } finish { F_Paint } }
#declare T_PressBlue = texture { pigment { granite color_map { [0 rgb <0.12, 0.21, 0.38>] [1 rgb <0.10, 0.18, 0.33>] } scale 0.4 } normal { bumps 0.02 scale 0.01 } finish { F_Paint } }
#declare T_Grey = texture { pigment { rgb <0.35, 0.36, 0.37> } finish { F_Paint } }
#declare T_Black = texture { pigment { rgb 0.03 } finish { ambient 0 diffuse 0.6 specular 0.3 roughness 0.03 } }
#declare F_Metal = finish { ambient 0 diffuse 0.45 brilliance 2 specular 0.7 roughness 0.015 metallic reflection { 0.12, 0.35 metallic } }
#declare T_Steel = texture {
  pigment { rgb <0.60, 0.62, 0.65> }
  normal { bumps 0.04 scale <0.3, 0.002, 0.002> }
  finish { F_Metal }
}
#declare T_Chrome = texture { pigment { rgb <0.75, 0.76, 0.78> } finish { ambient 0 diffuse 0.25 specular 0.9 roughness 0.005 metallic reflection { 0.45, 0.6 metallic } } }
// the wound layers show as fine rings on the coil's end faces
#declare T_CoilFace = texture {
  pigment {
    wood turbulence 0.004
    color_map { [0.0 rgb <0.52,0.54,0.57>] [0.5 rgb <0.60,0.62,0.65>] [0.8 rgb <0.42,0.43,0.45>] [1.0 rgb <0.52,0.54,0.57>] }
    scale 0.035
  }
  finish { F_Metal }
}
#declare T_Hazard = texture {
  pigment { gradient x color_map { [0.5 rgb <0.85,0.65,0.02>] [0.5 rgb 0.02] } scale 0.12 rotate y*45 }
  finish { F_Paint }
}

// ---------- the hall ----------
plane { y, 0
  texture {
    pigment { granite color_map { [0 rgb <0.30,0.30,0.28>] [0.6 rgb <0.40,0.40,0.37>] [1 rgb <0.25,0.25,0.24>] } scale 1.5 }
    normal { granite 0.08 scale 0.05 }
    finish { ambient 0 diffuse 0.7 specular 0.15 roughness 0.08 reflection 0.05 }
  }
  // worn patches and oil stains
  texture {
    pigment { bozo turbulence 0.6 color_map { [0 rgbt <0.12, 0.11, 0.10, 0.55>] [0.25 rgbt <0.2, 0.2, 0.2, 1>] [1 rgbt <0.2, 0.2, 0.2, 1>] } scale 0.9 }
    finish { ambient 0 diffuse 0.7 specular 0.3 roughness 0.02 }
  }
}
// painted walkway lines
#macro FloorLine(A, B)
  box { A, B texture { pigment { rgb <0.85,0.68,0.05> } finish { ambient 0 diffuse 0.7 } } }
#end
FloorLine(<-12, 0, -2.0>, <14, 0.002, -1.88>)
FloorLine(<-12, 0,  2.4>, <14, 0.002,  2.52>)

// back wall: concrete plinth, corrugated cladding, a band of windows
#declare WallZ = 9;
box { <-30, 0, WallZ>, <30, 1.8, WallZ + 0.3>
  texture { pigment { granite color_map { [0 rgb 0.55] [1 rgb 0.62] } scale 2 } finish { ambient 0 diffuse 0.75 } } }
box { <-30, 1.8, WallZ>, <30, 5.2, WallZ + 0.3>
  texture { pigment { rgb <0.52, 0.56, 0.60> }
    normal { gradient x 0.6 triangle_wave scale 0.2 }
    finish { ambient 0 diffuse 0.7 specular 0.2 roughness 0.05 } } }
box { <-30, 5.4, WallZ + 0.12>, <30, 6.9, WallZ + 0.3> texture { pigment { rgb <0.45, 0.47, 0.5> } finish { ambient 0 diffuse 0.7 } } }
#declare Win = 0;
#while (Win < 14)
  box { <-24 + Win*3.6, 5.4, WallZ - 0.02>, <-21.4 + Win*3.6, 6.9, WallZ + 0.1>
    texture { pigment { rgb <0.95, 0.97, 1.0> } finish { emission 1.6 diffuse 0 } } }
  #declare Win = Win + 1;
#end
box { <-30, 5.2, WallZ>, <30, 10, WallZ + 0.3>
  clipped_by { box { <-30, 5.2, WallZ - 1>, <30, 5.4, WallZ + 1> } }
  texture { pigment { rgb <0.70, 0.72, 0.74> } finish { ambient 0 diffuse 0.7 } } }
box { <-30, 6.9, WallZ>, <30, 10, WallZ + 0.3>
  texture { pigment { rgb <0.50, 0.54, 0.58> } normal { gradient x 0.6 triangle_wave scale 0.2 } finish { ambient 0 diffuse 0.7 } } }
// right-hand wall, far away
box { <16, 0, -20>, <16.3, 10, 10> texture { pigment { rgb <0.68,0.69,0.70> } normal { gradient z 0.6 triangle_wave scale 0.2 } finish { ambient 0 diffuse 0.7 } } }
// roof
box { <-30, 9.8, -30>, <30, 10.2, 10> no_shadow texture { pigment { rgb 0.55 } finish { ambient 0 diffuse 0.6 } } }

// steel columns (I-beams) along the back wall
#macro IBeam(X, Z, H)
  union {
    box { <-0.18, 0, -0.01>, <0.18, H, 0.01> }
    box { <-0.18, 0, -0.18>, <-0.16, H, 0.18> }
    box { < 0.16, 0, -0.18>, < 0.18, H, 0.18> }
    translate <X, 0, Z>
    texture { pigment { rgb <0.80, 0.55, 0.08> } finish { F_Paint } }
  }
#end
#declare I = 0;
#while (I < 8)
  IBeam(-20 + I*6, WallZ - 0.25, 10)
  #declare I = I + 1;
#end
// roof trusses and hanging lamps
#declare I = 0;
#while (I < 8)
  box { <-20 + I*6 - 0.1, 8.6, -30>, <-20 + I*6 + 0.1, 9.0, WallZ> texture { T_Grey } }
  #declare I = I + 1;
#end
#macro Lamp(P)
  union {
    cylinder { <0, 0.5, 0>, <0, 2.6, 0>, 0.01 texture { T_Black } }
    difference { cone { <0, 0, 0>, 0.32, <0, 0.5, 0>, 0.12 } cone { <0, -0.01, 0>, 0.3, <0, 0.49, 0>, 0.1 } texture { T_Grey } }
    disc { <0, 0.25, 0>, y, 0.2 texture { pigment { rgb 1 } finish { emission 3 diffuse 0 } } }
    translate P
  }
#end
#declare I = 0;
#while (I < 4)
  Lamp(<-8 + I*6, 6.4, 3.5>)
  Lamp(<-8 + I*6, 6.4, -3.5>)
  #declare I = I + 1;
#end

// stock on the floor: coils standing eye-to-sky and a pallet
#macro StandingCoil(P, R, H)
  difference {
    cylinder { <0, 0, 0>, <0, H, 0>, R }
    cylinder { <0, -0.1, 0>, <0, H + 0.1, 0>, R*0.35 }
    texture { pigment { wood turbulence 0.004 color_map { [0 rgb 0.45] [0.5 rgb 0.6] [1 rgb 0.45] } scale 0.015 rotate x*90 } finish { F_Metal } }
    translate P
  }
#end
StandingCoil(<6.5, 0, 6.0>, 0.7, 0.6)
StandingCoil(<8.2, 0, 6.3>, 0.65, 0.9)
StandingCoil(<7.3, 0.6, 6.1>, 0.6, 0.5)
StandingCoil(<-9.0, 0, 5.5>, 0.75, 0.7)
box { <9.6, 0, 5>, <10.8, 0.14, 6.2> texture { pigment { rgb <0.55, 0.42, 0.25> } finish { ambient 0 diffuse 0.8 } } }
// a second press far in the background
box { <11, 0, 3.5>, <13, 3.4, 5.5> texture { T_PressBlue } }

// ---------- decoiler ----------
union {
  // floor plate and housing behind the coil
  box { <-4.0, 0, -0.8>, <-2.0, 0.06, 1.4> texture { T_Grey } }
  box { <-3.65, 0.06, 0.38>, <-2.35, 1.25, 1.25> texture { T_Green } }
  box { <-3.7, 1.25, 0.35>, <-2.3, 1.32, 1.3> texture { T_GreenDk } }
  // motor on the back
  cylinder { <-3.0, 0.6, 1.25>, <-3.0, 0.6, 1.75>, 0.22 texture { T_Grey } }
  // coil keeper (backing plate) and its arms
  cylinder { CoilC + <0, 0, 0.30>, CoilC + <0, 0, 0.38>, 0.32 texture { T_GreenDk } }
  #declare A = 0;
  #while (A < 4)
    box { <-0.05, 0, 0.29>, <0.05, 0.6, 0.33> rotate z*(45 + A*90) translate CoilC texture { T_Green } }
    #declare A = A + 1;
  #end
  // expanding mandrel
  cylinder { CoilC + <0, 0, 0.3>, CoilC + <0, 0, -0.36>, CoilRi - 0.01 texture { T_Steel } }
  cylinder { CoilC + <0, 0, -0.36>, CoilC + <0, 0, -0.42>, 0.12 texture { T_Chrome } }
  // the coil
  difference {
    cylinder { <0, 0, -StripW/2>, <0, 0, StripW/2>, CoilR }
    cylinder { <0, 0, -1>, <0, 0, 1>, CoilRi }
    texture { T_CoilFace }
    translate CoilC
  }
  // strapping band around the coil, cut
  difference {
    cylinder { <0, 0, -0.03>, <0, 0, 0.03>, CoilR + 0.004 }
    cylinder { <0, 0, -1>, <0, 0, 1>, CoilR }
    box { <0, 0, -1>, <2, 2, 1> }
    translate CoilC + <0, 0, 0.12>
    texture { pigment { rgb 0.15 } finish { F_Paint } }
  }
  // small control pendant
  box { <-2.45, 0.9, -0.55>, <-2.25, 1.25, -0.45> texture { pigment { rgb <0.85, 0.80, 0.2> } finish { F_Paint } } }
  cylinder { <-2.35, 1.18, -0.56>, <-2.35, 1.18, -0.58>, 0.035 texture { pigment { rgb <0.8, 0.05, 0.03> } finish { F_Paint } } }
  cylinder { <-2.35, 1.25, -0.5>, <-2.35, 7.0, -0.5>, 0.01 texture { T_Black } }
}

// ---------- the strip ----------
// tangent from the top of the coil down to the straightener's inlet
#declare P = <StrIn, PassY, 0>;
#declare D = vlength(<P.x - CoilC.x, P.y - CoilC.y, 0>);
#declare Base = atan2(P.y - CoilC.y, P.x - CoilC.x);
#declare Tang = Base + acos(CoilR / D);
#declare TP = CoilC + CoilR * <cos(Tang), sin(Tang), 0>;
#declare Free = vlength(P - TP);
#declare Slope = degrees(atan2(P.y - TP.y, P.x - TP.x));
#declare T_Strip = texture {
  pigment { rgb <0.66, 0.68, 0.71> }
  normal { bumps 0.03 scale <0.5, 0.001, 0.001> }
  finish { ambient 0 diffuse 0.4 brilliance 2 specular 0.8 roughness 0.01 metallic reflection { 0.25, 0.45 metallic } }
}
box { <0, -StripT, -StripW/2>, <Free + 0.01, 0, StripW/2> rotate z*Slope translate TP texture { T_Strip } }
box { <StrIn, PassY - StripT/2, -StripW/2>, <2.9, PassY + StripT/2, StripW/2> texture { T_Strip } }

// ---------- straightener ----------
#declare RollR = 0.055;
#declare SX0 = -1.0;
#declare SX1 = 0.55;
#macro Roll(X, Y)
  union {
    cylinder { <X, Y, -0.36>, <X, Y, 0.36>, RollR texture { T_Chrome } }
    cylinder { <X, Y, -0.44>, <X, Y, 0.44>, 0.025 texture { T_Steel } }
  }
#end
union {
  // cabinet
  box { <SX0 - 0.05, 0, -0.6>, <SX1 + 0.05, 0.65, 0.6> texture { T_Green } }
  box { <SX0 - 0.08, 0.65, -0.62>, <SX1 + 0.08, 0.7, 0.62> texture { T_GreenDk } }
  // side frames with an open window so the rolls show
  #declare Frame = difference {
    box { <SX0, 0.7, -0.05>, <SX1, 1.62, 0.05> }
    box { <SX0 + 0.16, 0.86, -0.1>, <SX1 - 0.16, 1.34, 0.1> }
  }
  object { Frame translate z*-0.45 texture { T_Green } }
  object { Frame translate z*0.45 texture { T_Green } }
  // top beam carrying the adjusting screws
  box { <SX0, 1.62, -0.5>, <SX1, 1.72, 0.5> texture { T_GreenDk } }
  // staggered work rolls: five below, four above
  #declare K = 0;
  #while (K < 5)
    Roll(SX0 + 0.25 + K*0.26, PassY - StripT/2 - RollR)
    #declare K = K + 1;
  #end
  #declare K = 0;
  #while (K < 4)
    Roll(SX0 + 0.38 + K*0.26, PassY + StripT/2 + RollR)
    // screw and hand wheel per upper roll
    cylinder { <SX0 + 0.38 + K*0.26, PassY + 0.1, 0>, <SX0 + 0.38 + K*0.26, 1.95, 0>, 0.02 texture { T_Chrome } }
    torus { 0.08, 0.012 translate <SX0 + 0.38 + K*0.26, 1.95, 0> texture { T_Black } }
    cylinder { <SX0 + 0.38 + K*0.26 - 0.08, 1.95, 0>, <SX0 + 0.38 + K*0.26 + 0.08, 1.95, 0>, 0.008 texture { T_Black } }
    #declare K = K + 1;
  #end
  // inlet guide rollers (vertical) either side of the strip
  cylinder { <SX0 - 0.08, PassY - 0.06, -StripW/2 - 0.03>, <SX0 - 0.08, PassY + 0.08, -StripW/2 - 0.03>, 0.025 texture { T_Chrome } }
  cylinder { <SX0 - 0.08, PassY - 0.06,  StripW/2 + 0.03>, <SX0 - 0.08, PassY + 0.08,  StripW/2 + 0.03>, 0.025 texture { T_Chrome } }
  // gearbox and motor behind
  box { <SX0 + 0.2, 0.75, 0.5>, <SX1 - 0.2, 1.45, 0.8> texture { T_Grey } }
  cylinder { <SX1 - 0.35, 1.1, 0.8>, <SX1 - 0.35, 1.1, 1.3>, 0.2 texture { T_Grey } }
  // nameplate
  box { <-0.45, 0.3, -0.605>, <0.0, 0.42, -0.6> texture { pigment { rgb 0.92 } finish { F_Paint } } }
}

// ---------- press ----------
#declare PX0 = 2.2;
#declare PX1 = 4.0;
union {
  // bed and bolster, with hazard stripes along the top edge
  box { <PX0, 0, -0.9>, <PX1, 0.85, 0.9> texture { T_PressBlue } }
  box { <PX0 - 0.01, 0.75, -0.91>, <PX1 + 0.01, 0.85, 0.91> texture { T_Hazard } }
  box { <PX0 + 0.15, 0.85, -0.6>, <PX1 - 0.15, 0.96, 0.6> texture { T_Grey } }
  // lower and upper die with guide pillars
  box { <PX0 + 0.3, 0.96, -0.45>, <PX1 - 0.3, PassY - 0.01, 0.45> texture { T_Steel } }
  box { <PX0 + 0.3, PassY + 0.12, -0.45>, <PX1 - 0.3, 1.3, 0.45> texture { T_Steel } }
  cylinder { <PX0 + 0.4, 0.96, -0.38>, <PX0 + 0.4, 1.35, -0.38>, 0.03 texture { T_Chrome } }
  cylinder { <PX1 - 0.4, 0.96, -0.38>, <PX1 - 0.4, 1.35, -0.38>, 0.03 texture { T_Chrome } }
  // slide
  box { <PX0 + 0.22, 1.3, -0.55>, <PX1 - 0.22, 1.75, 0.55> texture { T_Grey } }
  // four uprights
  box { <PX0, 0.85, -0.9>, <PX0 + 0.22, 2.6, -0.6> texture { T_PressBlue } }
  box { <PX1 - 0.22, 0.85, -0.9>, <PX1, 2.6, -0.6> texture { T_PressBlue } }
  box { <PX0, 0.85, 0.6>, <PX0 + 0.22, 2.6, 0.9> texture { T_PressBlue } }
  box { <PX1 - 0.22, 0.85, 0.6>, <PX1, 2.6, 0.9> texture { T_PressBlue } }
  // crown
  box { <PX0 - 0.05, 2.6, -0.95>, <PX1 + 0.05, 3.35, 0.95> texture { T_PressBlue } }
  box { <PX0 - 0.07, 3.35, -0.97>, <PX1 + 0.07, 3.43, 0.97> texture { T_Grey } }
  // flywheel and motor on the crown
  cylinder { <PX1 - 0.5, 3.0, -0.95>, <PX1 - 0.5, 3.0, -1.15>, 0.55 texture { T_Grey } }
  cylinder { <PX1 - 0.5, 3.0, -1.15>, <PX1 - 0.5, 3.0, -1.2>, 0.12 texture { T_Steel } }
  cylinder { <PX0 + 0.4, 3.43, 0>, <PX0 + 0.4, 3.43, 0.8>, 0.28 texture { T_Grey } }
  // light curtain posts at the front
  box { <PX0 + 0.26, 0.85, -1.02>, <PX0 + 0.32, 2.0, -0.96> texture { pigment { rgb <0.9, 0.75, 0.05> } finish { F_Paint } } }
  box { <PX1 - 0.32, 0.85, -1.02>, <PX1 - 0.26, 2.0, -0.96> texture { pigment { rgb <0.9, 0.75, 0.05> } finish { F_Paint } } }
  // control panel
  box { <PX1 + 0.2, 1.0, -1.2>, <PX1 + 0.7, 1.7, -0.95> texture { T_Grey } }
  cylinder { <PX1 + 0.45, 0, -1.05>, <PX1 + 0.45, 1.0, -1.05>, 0.04 texture { T_Grey } }
}

// ---------- light ----------
// daylight through the roof and windows
light_source {
  <-14, 22, -6>
  color rgb <1.0, 0.96, 0.90> * 0.95
  area_light <5, 0, 0>, <0, 0, 5>, 6, 6
  adaptive 1 jitter circular orient
}
// lamp pool over the line
light_source {
  <-1, 6.0, -3.5>
  color rgb <1.0, 0.98, 0.95> * 0.55
  area_light <3, 0, 0>, <0, 0, 3>, 3, 3
  adaptive 1 jitter circular orient
}
light_source { <-12, 5, -10> color rgb <0.8, 0.85, 0.95> * 0.25 shadowless }
