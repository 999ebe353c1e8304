#pragma once
// The trade's smaller places in the town: the auction hall (rooms, seats, ticket seller, audience,
// hall camera and panel), the junkyard (wreck and scrap places, the scrap dealer, the wreck and
// scrap templates), the black-market dealer and his panel, and the tow lot beside the office.
// Points come from the town layout; design values from data/trading/auction.json and junkyard.json.

struct TownLayout;
class Transform;

// The templates the junkyard places: "ScrapMetal" and "RustWreck".
void RegisterJunkyardTemplates();
void BuildAuctionHall(const TownLayout& layout, Transform* mainCanvas);
void BuildJunkyard(const TownLayout& layout, Transform* mainCanvas);
void BuildTowLot(const TownLayout& layout);
