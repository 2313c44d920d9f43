/*
 * Tests monsters that, once destroyed by battle and sent to the Graveyard, bring cards from their
 * controller's Deck. A shared fixture sets up a lost battle, and the tests add Deck cards or fill
 * zones before letting it happen. They then check what arrived, in which position, and whether the
 * opponent was shown the Deck because nothing fitted. Some effects gain Life Points or deal damage
 * first, and those tests also check what happens when the later part cannot follow.
 */
#include "board.h"

namespace {

constexpr Passcode kHealer = 504700033, kCopies = 504700034, kDragons = 504700064,
                   kHarpies = 504700073, kWater = 504700093, kFire = 504700098,
                   kZombies = 504700135, kDark = 504700142, kWind = 504700145, kInsects = 504700162,
                   kBurner = 504700167, kLight = 504700170, kEarth = 504700172;
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

// In the opponent's turn of a GOAT duel, their stronger monster faces my recruiter, which is in
// Defense Position.
struct Defeat : Board {
  explicit Defeat(Passcode code)
      : Board({.mode = DUEL_MODE_GOAT, .turn_player = opponent}),
        card(Place(me, LOCATION_MZONE, code, kDefending)),
        foe(Place(opponent, LOCATION_MZONE, {.attack = 3000})) {}

  Play Lose() { return Attack(foe, card); }
  // The plain cards carry the code as an alias, so they stand in the Deck under that name without
  // being the card itself.
  Group Copies(Passcode code, int count) {
    Group copies;
    while (copies.size() < count) copies.AddCard(Place(me, LOCATION_DECK, {.alias = code}));
    return copies;
  }
  // Leaves no room once the loser has gone.
  void Crowd() {
    // Four monsters and the recruiter fill five zones. Lowering the limit to 4 then means that the
    // zone it leaves cannot be used.
    Fill(me, LOCATION_MZONE, 4);
    Affect(me, EFFECT_MAX_MZONE, 4);
  }
  // Takes the zone that the loser left, and the others.
  void FillMyZones() {
    // The number of free zones is read once, before the first summon, so the loop is not affected
    // by the zones it fills.
    for (Card monster : Fill(me, LOCATION_HAND, Duel::GetLocationCount(me, LOCATION_MZONE))) {
      Duel::SpecialSummon(monster, me);
    }
  }

  Card card, foe;
};

TEST(GoatBattleRecruiters, EachSummonsWhatItsFilterTakesAndShowsTheDeckOnANearMiss) {
  struct Case {
    Passcode code;
    Plain fits, near_miss;
    Position arrives;
  };
  // Near misses differ from the fitting card in one respect, such as 1501 ATK where 1500 is the
  // limit, or a Wyrm in place of a Dragon. The Zombie row limits DEF and not ATK: 3000 ATK with
  // 2000 DEF fits, while 0 ATK with 2100 DEF does not.
  const Case cases[] = {
      {kDragons,
       {.race = RACE_DRAGON, .attack = 1500},
       {.race = RACE_DRAGON, .attack = 1600},
       POS_FACEUP_DEFENSE},
      {kDragons,
       {.race = RACE_DRAGON, .attack = 0},
       {.race = RACE_WYRM, .attack = 0},
       POS_FACEUP_DEFENSE},
      {kZombies,
       {.race = RACE_ZOMBIE, .attack = 3000, .defense = 2000},
       {.race = RACE_ZOMBIE, .attack = 0, .defense = 2100},
       POS_FACEUP_DEFENSE},
      {kInsects,
       {.race = RACE_INSECT, .attack = 1500},
       {.race = RACE_INSECT, .attack = 1501},
       POS_FACEUP_DEFENSE},
      {kInsects, {.race = RACE_INSECT}, {.race = RACE_BEAST}, POS_FACEUP_DEFENSE},
      {kWater,
       {.attribute = ATTRIBUTE_WATER, .attack = 1500},
       {.attribute = ATTRIBUTE_WATER, .attack = 1501},
       POS_FACEUP_ATTACK},
      {kWater, {.attribute = ATTRIBUTE_WATER}, {.attribute = ATTRIBUTE_FIRE}, POS_FACEUP_ATTACK},
      {kFire, {.attribute = ATTRIBUTE_FIRE}, {.attribute = ATTRIBUTE_WATER}, POS_FACEUP_ATTACK},
      {kDark, {.attribute = ATTRIBUTE_DARK}, {.attribute = ATTRIBUTE_LIGHT}, POS_FACEUP_ATTACK},
      {kWind, {.attribute = ATTRIBUTE_WIND}, {.attribute = ATTRIBUTE_EARTH}, POS_FACEUP_ATTACK},
      {kLight, {.attribute = ATTRIBUTE_LIGHT}, {.attribute = ATTRIBUTE_DARK}, POS_FACEUP_ATTACK},
      {kEarth,
       {.attribute = ATTRIBUTE_EARTH, .attack = 1500},
       {.attribute = ATTRIBUTE_EARTH, .attack = 1600},
       POS_FACEUP_ATTACK},
      {kEarth, {.attribute = ATTRIBUTE_EARTH}, {.attribute = ATTRIBUTE_WIND}, POS_FACEUP_ATTACK},
      {kCopies, {.alias = 22873798}, {.alias = 22567609}, POS_FACEUP_DEFENSE},
  };
  for (const Case& row : cases) {
    for (bool fitting : {true, false}) {
      SCOPED_TRACE(testing::Message() << row.code << (fitting ? " fits" : " near miss"));
      Defeat duel(row.code);
      // The near miss is in the Deck in both runs, so in the fitting run it must also be passed
      // over.
      Card near_miss = duel.Place(me, LOCATION_DECK, row.near_miss);
      Card fits = fitting ? duel.Place(me, LOCATION_DECK, row.fits) : Card();
      Card theirs = duel.Place(opponent, LOCATION_DECK, row.fits);
      Play play = duel.Lose().Trigger(duel.card);
      // A position is chosen only where the row expects Defense Position. The others arrive in
      // Attack Position with no choice to script.
      bool choosing = fitting && row.arrives == POS_FACEUP_DEFENSE;
      (choosing ? play.InPosition(POS_FACEUP_DEFENSE) : play).Resolve();
      EXPECT_TRUE(near_miss.IsLocation(LOCATION_DECK));
      EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK)) << "only the player's own Deck";
      EXPECT_EQ(duel.WasShown(near_miss, opponent), !fitting) << "the Deck, when nothing fits";
      // Without a fitting card the handle is empty, so the checks below must not be reached.
      if (!fitting) continue;
      EXPECT_TRUE(fits.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(fits.IsControler(me));
      EXPECT_TRUE(fits.IsPosition(row.arrives));
    }
  }
}

TEST(GoatBattleRecruiters, TheCopiesComeAsManyAsThereIsRoomOrOneAtATime) {
  for (bool one_at_a_time : {false, true}) {
    Defeat duel(kCopies);
    Group copies = duel.Copies(22873798, 3);
    duel.Fill(me, LOCATION_MZONE, 3);  // two zones stay free once the recruiter has left
    // Under this effect a player may not summon two or more monsters at once, so one copy comes
    // although two zones are free.
    if (one_at_a_time) duel.Affect(me, CARD_BLUEEYES_SPIRIT);
    int count = one_at_a_time ? 1 : 2;
    duel.Lose().Trigger(duel.card).ChooseAny(count).Resolve();
    EXPECT_EQ(copies.Filter(&Card::IsOnField).size(), count);
  }
}

TEST(GoatBattleRecruiters, NotOfferedWithoutRoomOrOutsideTheGraveyard) {
  {
    Defeat duel(kWater);
    duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER});
    duel.Crowd();
    duel.Lose().NeverOffering(duel.card).Resolve();
  }
  for (Passcode code : {kWater, kDragons, kHarpies, kHealer}) {
    SCOPED_TRACE(code);
    Defeat duel(code);
    // Being banished instead of reaching the Graveyard is what stops the offer. The missing Deck
    // target is not the cause, since other tests here trigger these same recruiters with nothing
    // to find.
    duel.Affect(duel.card, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
    duel.Lose().NeverOffering(duel.card).Resolve();
    EXPECT_TRUE(duel.card.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(GoatBattleRecruiters, ZonesFilledMeanwhileEndTheSummonWithoutShowingTheDeck) {
  Defeat duel(kDark);
  Card in_deck = duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  // The trigger is accepted while there is room, and the zones fill up before it resolves. With no
  // zone left the search ends there, and the fitting card is neither summoned nor revealed.
  duel.Lose().Trigger(duel.card).Meanwhile([&] { duel.FillMyZones(); }).Resolve();
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(duel.WasShown(in_deck));
}

TEST(GoatBattleRecruiters, TheHarpieSearchShowsTheCardOrTheDeck) {
  for (bool found : {true, false}) {
    Defeat duel(kHarpies);
    // A Winged Beast that lacks the name must not be taken. It is seen only when the search fails
    // and the whole Deck is shown.
    Card other = duel.Place(me, LOCATION_DECK, {.race = RACE_WINGEDBEAST});
    Card harpie = found ? duel.Place(me, LOCATION_DECK, CARD_HARPIE_LADY) : Card();
    duel.Crowd();  // a full field does not matter to a search
    duel.Lose().Trigger(duel.card).Resolve();
    EXPECT_EQ(duel.WasShown(other, opponent), !found);
    if (found) {
      EXPECT_TRUE(harpie.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(duel.WasShown(harpie, opponent));
    }
  }
}

TEST(GoatBattleRecruiters, TheOptionalRecruitersMayBeDeclined) {
  Defeat duel(kFire);
  Card in_deck = duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  duel.Lose().Decline(duel.card).Resolve();
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(duel.WasShown(in_deck));
}

TEST(GoatBattleRecruiters, TheHealerGainsThenAsksAndSummonsFaceDownOrShowsTheDeck) {
  {
    Defeat duel(kHealer);
    Group copies = duel.Copies(22567609, 2);
    // The gain of 1000 is forced, while the summon that follows is a question. Both copies are
    // summoned, and they arrive face-down.
    duel.Lose().Forced(duel.card).Yes().ChooseAny(2).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 9000);
    EXPECT_EQ(copies.Filter(&Card::IsOnField).size(), 2);
    EXPECT_TRUE(copies.GetFirst().IsPosition(POS_FACEDOWN_DEFENSE));
  }
  // No copy is in the Deck here. A yes leads to a failed search and shows the Deck, while a no
  // leaves it unseen, and the gain stands in both cases.
  for (bool yes : {true, false}) {
    Defeat duel(kHealer);
    Card other = duel.Place(me, LOCATION_DECK);
    Play play = duel.Lose().By(me);
    (yes ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 9000);
    EXPECT_EQ(duel.WasShown(other, opponent), yes);
  }
  {
    Defeat duel(kHealer);
    Group copies = duel.Copies(22567609, 1);
    duel.Lose().Meanwhile([&] { duel.FillMyZones(); }).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 9000) << "the gain comes first, and no question follows";
    EXPECT_TRUE(copies.GetFirst().IsLocation(LOCATION_DECK));
    EXPECT_FALSE(duel.WasShown(copies.GetFirst()));
  }
}

TEST(GoatBattleRecruiters, TheBurnerStopsWhenItsDamageIsPrevented) {
  for (bool prevented : {false, true}) {
    Defeat duel(kBurner);
    Group copies = duel.Copies(95178994, 2);
    // Damage changed to 0 ends the effect before its question, so neither copy comes. Otherwise
    // 500 is dealt first and one copy is then chosen from the two.
    if (prevented) duel.Affect(opponent, EFFECT_CHANGE_DAMAGE, 0);
    Play play = duel.Lose().By(me);
    (prevented ? play : play.Yes().ChooseAny(1)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), prevented ? 8000 : 7500);
    EXPECT_EQ(copies.Filter(&Card::IsOnField).size(), prevented ? 0 : 1);
    if (!prevented) {
      EXPECT_TRUE(copies.Find(&Card::IsOnField).IsPosition(POS_FACEUP_ATTACK));
    }
    EXPECT_FALSE(duel.WasShown(copies.GetFirst()));
  }
}

}  // namespace
