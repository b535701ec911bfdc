// The three settings panels, built from the core's table of settings: a list or a check box
// per setting, stored into the image with the panel's OK as the window's dialogs do.

export const kPanelTitles = ['可选功能设置', '侧键设置', 'DTMF设置'];

export class SettingsPanels {
  constructor(doc, core, t) {
    this.doc = doc;
    this.core = core;
    this.t = t;
    this.panel = doc.getElementById('settings');
    this.panel.addEventListener('cancel', () => this.panel.close());
  }

  // Opens panel (0..2) over the image's settings.
  open(panel) {
    const d = this.doc;
    const rows = JSON.parse(this.core.call('mr_page_settings', 'string', [], [])).filter((r) => r.panel === panel);
    d.getElementById('settings-title').textContent = this.t(kPanelTitles[panel]);
    const fields = d.getElementById('settings-fields');
    fields.replaceChildren(...rows.map((row) => {
      const label = d.createElement('label');
      const name = d.createElement('span');
      name.textContent = row.name;
      let control;
      if (row.check) {
        control = d.createElement('input');
        control.type = 'checkbox';
        control.checked = row.position === 1;
      } else {
        control = d.createElement('select');
        row.items.forEach((item, index) => {
          const option = d.createElement('option');
          option.value = String(index);
          option.textContent = item;
          control.append(option);
        });
        control.value = String(row.position);
      }
      control.name = row.key;
      label.append(name, control);
      return label;
    }));
    d.getElementById('settings-ok').onclick = () => {
      const positions = [...fields.querySelectorAll('select, input')].map((c) =>
        c.type === 'checkbox' ? (c.checked ? 1 : 0) : (c.selectedIndex < 0 ? -1 : Number(c.value)));
      this.core.call('mr_page_apply_settings', null, ['number', 'string'], [panel, positions.join(',')]);
      this.panel.close();
    };
    d.getElementById('settings-cancel').onclick = () => this.panel.close();
    this.panel.showModal();
    const first = fields.querySelector('select, input');
    if (first) first.focus();
  }
}
