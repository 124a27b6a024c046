// TEMPORARY: commands the main loop calls whose subsystems are still being
// written. Each block goes away when its subsystem lands; none of this may
// remain when the editor is complete.
