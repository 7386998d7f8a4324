// Sets the scale of GNOME Shell's one monitor through mutter's DisplayConfig, as
// GNOME's own settings do, to the supported scale nearest the one asked for.
//
//   gjs tests/mutter-scale.js <scale>
const {Gio, GLib} = imports.gi;

const wanted = parseFloat(ARGV[0]);
const call = (method, parameters) =>
    Gio.DBus.session
        .call_sync('org.gnome.Mutter.DisplayConfig', '/org/gnome/Mutter/DisplayConfig',
                   'org.gnome.Mutter.DisplayConfig', method, parameters, null,
                   Gio.DBusCallFlags.NONE, -1, null)
        .deepUnpack();

const [serial, monitors] = call('GetCurrentState', null);
const [[connector], modes] = monitors[0];
const current = modes.find(mode => mode[6]['is-current']?.deepUnpack());
const scale = current[5].reduce((best, s) => Math.abs(s - wanted) < Math.abs(best - wanted) ? s : best);
if (Math.abs(scale - wanted) > 0.01) {
    printerr(`mutter offers no scale ${wanted} for ${current[1]}x${current[2]}: only ${current[5]}`);
    imports.system.exit(1);
}
// Temporary (1): nothing is written to the run's monitors.xml.
call('ApplyMonitorsConfig',
     new GLib.Variant('(uua(iiduba(ssa{sv}))a{sv})',
                      [serial, 1, [[0, 0, scale, 0, true, [[connector, current[0], {}]]]], {}]));
