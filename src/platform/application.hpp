#pragma once

#include <filesystem>
#include <string>

// What the running program knows about itself.
namespace qingya::application {

std::string version();
bool is_development_build();

// The folder that holds textasset/ and assets/: the nearest one above the program, whatever the working folder.
const std::filesystem::path& resource_folder();

// Where saves are kept. Set once at start-up, before anything is read.
const std::filesystem::path& data_folder();
void set_data_folder(std::filesystem::path folder);

}  // namespace qingya::application
