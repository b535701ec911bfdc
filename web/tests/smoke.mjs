import { pageDir, serve, launch, openPage } from './browser.js';
const server = await serve(pageDir());
const { browser, close } = await launch();
try {
  const page = await openPage(browser, server.url);
  await page.click('#demo');
  await page.click('#read');
  await page.waitForSelector('body[data-job]', { timeout: 60000 });
  console.log(await page.evaluate(() => document.body.dataset.job), await page.evaluate(() => JSON.stringify(window.mrPage.lastResult)));
  await page.screenshot({ path: '/tmp/e8/shot.png' });
  console.log(page.problems);
} finally {
  await close();
  await server.close();
}
