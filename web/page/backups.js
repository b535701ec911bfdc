// Copies of the radio taken before every write, kept in the browser's storage.
const kKey = 'mr415dk.backups';
const kKept = 20;

function toBase64(bytes) {
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  return btoa(text);
}

function fromBase64(text) {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  return bytes;
}

export function listBackups(storage = localStorage) {
  try {
    const list = JSON.parse(storage.getItem(kKey) || '[]');
    return Array.isArray(list) ? list : [];
  } catch (error) {
    return [];
  }
}

// Keeps bytes as the newest backup; the oldest beyond kKept go. False when storage refused.
export function keepBackup(bytes, name, storage = localStorage) {
  const list = listBackups(storage);
  list.push({ time: new Date().toISOString(), name, data: toBase64(bytes) });
  try {
    storage.setItem(kKey, JSON.stringify(list.slice(-kKept)));
    return true;
  } catch (error) {
    return false;
  }
}

export function backupBytes(entry) {
  return fromBase64(entry.data);
}
