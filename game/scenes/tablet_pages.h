#pragma once
// The tablet's pages beyond the post editor and the feedback form: the home page, the car-sale
// site, the tax page, the mock web pages and the post editor's photos, gauge and gallery.

class PanelOpener;
class Tablet_PostPanel;
class Transform;

namespace TabletPages {
void BuildHome(Transform* page, PanelOpener* tabletPages);
void BuildCarSaleSite(Transform* page, PanelOpener* tabletPages, Tablet_PostPanel* post);
void BuildTaxPage(Transform* page);
void BuildWebPage(Transform* page);
// The post's photo row, condition read-outs, price gauge and the gallery picker.
void BuildPostExtras(Transform* page, Tablet_PostPanel* post);
}  // namespace TabletPages
