# The layers of src/ and what each may use: the one table both the include
# check (LayerRules.cmake) and the include roots of the layers' targets
# (Layers.cmake) are made from.
#
# A layer is a folder of src/; a header "layer/file.h" belongs to the
# longest layer its path starts with, so pipeline/import is a layer of its
# own beside pipeline.
set(layers platform raster vocabulary addin pipeline/import pipeline conversion ui cli web)
set(may_include_platform platform)
set(may_include_raster raster platform)
set(may_include_vocabulary vocabulary raster platform)
set(may_include_addin addin vocabulary raster platform)
set(may_include_pipeline/import pipeline/import pipeline addin vocabulary raster platform)
set(may_include_pipeline pipeline vocabulary raster platform)
set(may_include_conversion conversion pipeline/import pipeline addin vocabulary raster platform)
foreach(front_end ui cli web)
  set(may_include_${front_end} ${front_end} conversion vocabulary raster platform)
endforeach()

function(layer_of path out)
  set(found "")
  foreach(layer ${layers})
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${layer}/")
      set(found ${layer})
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
