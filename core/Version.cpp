namespace Tidewell {
const char* ApplicationVersion() { return TIDEWELL_VERSION; }
}  // namespace Tidewell
