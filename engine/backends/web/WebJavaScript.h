#pragma once

// The functions of blastmaze_web_library.js, as the C++ side sees them.
extern "C" {
void bm_audio_play_music(const char* path, int loop);
void bm_audio_stop_music();
void bm_audio_pause_music();
void bm_audio_resume_music();
void bm_audio_music_volume(float volume);
void bm_audio_preload(const char* path);
void bm_audio_play_effect(unsigned int id, const char* path, int loop, float pitch, float pan, float gain);
void bm_audio_stop_effect(unsigned int id);
void bm_audio_stop_all_effects();
void bm_audio_pause_all_effects();
void bm_audio_resume_all_effects();
void bm_audio_effects_volume(float volume);

int bm_storage_restore(const char* folder, const char* names);
void bm_storage_sync(const char* folder, const char* names);
int bm_storage_is_lost();

void bm_fetch(unsigned long ticket, const char* url, double maxBytes, double totalMs);
// 1 and the parts of an absolute URL, a line each, in `parts`; 0 if it is none.
int bm_url_parts(const char* url, char* parts, int size);

void bm_page_notice(const char* kind, const char* text);
void bm_page_exit();
void bm_open_link(const char* url);
double bm_device_pixel_ratio();
}
