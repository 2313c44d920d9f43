#include "board.h"

namespace {

// This body serves as a named material, as a part for the split and as a monster the carrier can
// summon, so changing a trait here affects all of those tests.
constexpr Plain kUnion = {
    .type = TYPE_EFFECT | TYPE_UNION, .attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE};
constexpr Plain kDragon = {.race = RACE_DRAGON};

// The alias makes the card count under the given name while it keeps the body of kUnion. It is
// placed on my side, so tests in which the opponent is the user build their cards themselves.
Card PlaceNamed(Board& board, Location place, Passcode name) {
  Plain monster = kUnion;
  monster.alias = name;
  return board.Place(me, place, monster);
}

// It takes materials from the hand, the field and the Graveyard.
Card PlaceFusionSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Adds the Graveyard of the player using the spell to the usual materials.
  auto graveyard = [](const Call& call) { return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE); };
  Fusion::RegisterSummonEff(spell, {.extrafil = graveyard});
  return spell;
}

TEST(ContactFusions, EachBanishesItsMaterialsAndRefusesAFusionSpell) {
  struct Case {
    Passcode monster;
    std::vector<Passcode> materials;
    // Whether an effect can summon the monster again after it was properly summoned once and then
    // destroyed.
    bool revivable;
  };
  // The last two rows use the same monster with a different second material: either name is
  // accepted.
  const Case cases[] = {{1561110, {30012506, 77411244, 3405259}, true},
                        {2111707, {62651957, 65622692}, false},
                        {25119460, {65622692, 64500000}, false},
                        {2133971, {64500000, 6355563}, true},
                        {2133971, {64500000, 33744268}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, c.monster);
    // Fits none of the recipes. If it were taken as a material, the comparison with the banished
    // cards below would fail.
    board.Place(me, LOCATION_MZONE);
    Group materials;
    for (Passcode name : c.materials) {
      // The copy in the hand comes first and must not help. On the last pass of a three-name row
      // all three names are in the hand and two on the field, and the summon is still refused.
      PlaceNamed(board, LOCATION_HAND, name);
      EXPECT_FALSE(board.CanSpecialSummon(fusion));
      materials.AddCard(PlaceNamed(board, LOCATION_MZONE, name));
    }
    // Every material is now at hand, so the spell can fail only because the monster does not
    // accept it.
    EXPECT_FALSE(board.CanActivate(PlaceFusionSpell(board)));
    board.SpecialSummon(fusion).Choose(materials).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_REMOVED).Equal(materials));
    board.Destroy(opponent, fusion).Resolve();
    board.SummonByEffect(fusion).Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), c.revivable);
  }
}

TEST(ContactFusions, TheTripleTakesEquippedAndGraveyardMaterials) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 1561110);
  Card host = PlaceNamed(board, LOCATION_MZONE, 30012506);
  Card equipped = board.Equip(PlaceNamed(board, LOCATION_SZONE, 77411244), host);
  Card buried = PlaceNamed(board, LOCATION_GRAVE, 3405259);
  // While this effect applies, the same materials are refused. It must be reset before the summon,
  // which then succeeds with nothing else changed.
  Effect closed = board.Affect(me, kBanishFromFieldInstead);
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  closed.Reset();
  board.SpecialSummon(fusion).Choose({host, equipped, buried}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);

  // Discarded as the cost of the first effect. As the only card in the hand it needs no choice.
  Card discarded = board.Place(me, LOCATION_HAND);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // The three parts are banished and enough zones are free, so it is my own turn that rules out
  // the split. The tests below use it in the other player's turn.
  EXPECT_FALSE(board.CanActivate(fusion, 1));
  board.Activate(fusion, 0).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED) && discarded.IsLocation(LOCATION_GRAVE));
  // A new card to discard and a new target, so the refusal that follows comes from the limit per
  // turn.
  board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(fusion, 0));
}

TEST(ContactFusions, TheTripleSplitsIntoThreeNamesAndBuriesWhatFindsNoZone) {
  for (bool zone_lost : {false, true}) {
    Board board({.turn_player = opponent});
    Card fusion = board.Place(me, LOCATION_MZONE, 1561110);
    // Three of five zones are taken. The monster leaves its own when it splits, which makes
    // exactly three free zones for three parts.
    board.Fill(me, LOCATION_MZONE, 2);
    Card a = PlaceNamed(board, LOCATION_REMOVED, 30012506);
    Card b = PlaceNamed(board, LOCATION_REMOVED, 77411244);
    // A second copy of a name already there: three banished cards but two names, which is not
    // enough.
    PlaceNamed(board, LOCATION_REMOVED, 77411244);
    EXPECT_FALSE(board.CanActivate(fusion, 1));
    Card c = PlaceNamed(board, LOCATION_REMOVED, 3405259);
    // If a zone is lost before resolution, two remain for three parts. A second choice then
    // settles which two are summoned, and the third goes to the Graveyard.
    Play play = board.Activate(fusion, 1).Choose({a, b, c});
    (zone_lost ? play.Meanwhile([&] { board.Place(me, LOCATION_MZONE); }).Choose({a, b}) : play)
        .Resolve();
    EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(c.GetLocation(), zone_lost ? LOCATION_GRAVE : LOCATION_MZONE);
  }
}

// The split names no player in what it declares, whoever uses it.
TEST(ContactFusions, TheTriplesSplitDeclaresNoPlayer) {
  Board board;
  Card fusion = board.Place(opponent, LOCATION_MZONE, 1561110);
  Group parts;
  for (Passcode name : {30012506, 77411244, 3405259}) {
    Plain monster = kUnion;
    monster.alias = name;
    parts = parts.AddCard(board.Place(opponent, LOCATION_REMOVED, monster));
  }
  board.Activate(fusion, 1)
      .Choose(parts)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // Leaves the lambda when nothing was declared, so the lines below never read an empty
        // optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(parts));
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->count, 3);
        EXPECT_EQ(info->places(), LOCATION_REMOVED);
      })
      .Resolve();
  // Three and not four, because the monster that split has left the field.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);
}

TEST(ContactFusions, TheTripleFreesNoMainZoneFromAnExtraZone) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_EMZONE, 1561110);
  // These Unions carry no alias, so the split does not ask for the names used as materials.
  board.Fill(me, LOCATION_REMOVED, 3, kUnion);
  // Three main zones stay free, just enough. One more monster leaves two, and the Extra Monster
  // Zone the fusion would vacate does not make up for it.
  board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_TRUE(board.CanActivate(fusion, 1));
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(fusion, 1));
}

TEST(ContactFusions, TheDragonNeedsThreeNamesFromTheHandOrField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 15661378);
  Card spell = PlaceFusionSpell(board);
  Card a = PlaceNamed(board, LOCATION_MZONE, 62651957);
  // Shares its name with the card above, so the field offers two names. The Dragon in the
  // Graveyard does not supply the third, although the spell can reach there.
  Card twin = PlaceNamed(board, LOCATION_MZONE, 62651957);
  Card b = board.Place(me, LOCATION_MZONE, kDragon);
  board.Place(me, LOCATION_GRAVE, kDragon);
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(board.CanSpecialSummon(fusion) || board.CanActivate(spell));
  // The effect on one copy is not enough. With both copies under it the summon opens, even though
  // they share a name.
  board.Affect(a, 511002961);
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  board.Affect(twin, 511002961);
  EXPECT_TRUE(board.CanSpecialSummon(fusion));
  Card held = board.Place(me, LOCATION_HAND, kDragon);
  board.Activate(spell).Choose({a, b, held}).NeverOffering(fusion).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
}

TEST(ContactFusions, TheDragonMadeOfDragonsBanishesThreeCards) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 15661378);
  Group dragons = board.Fill(me, LOCATION_MZONE, 3, kDragon);
  Card mine = board.Place(me, LOCATION_DECK);
  // This card is banished without being chosen, whereas my own card and the one from the Extra
  // Deck are picked.
  Card top = board.Place(opponent, LOCATION_DECK);
  Group extra = board.Fill(opponent, LOCATION_EXTRA, 2, {.type = TYPE_FUSION});
  board.SpecialSummon(fusion)
      .Choose(dragons)
      .Trigger(fusion)
      .Choose(mine)
      .Choose(extra[1])
      .Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_REMOVED).Equal(dragons + mine));
  EXPECT_TRUE(Duel::GetFieldGroup(opponent, LOCATION_REMOVED).Equal(top + extra[1]));

  Card second = board.Place(me, LOCATION_EXTRA, 15661378);
  // This copy was never properly summoned, so both flags are needed to let the effect put it on
  // the field.
  board.SummonByEffect(second, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(second.IsOnField());
}

TEST(ContactFusions, TheCannonsDestroyATargetThatKeptItsFace) {
  for (Passcode code : {2111707, 25119460}) {
    for (bool turned : {false, true}) {
      Board board;
      Card cannon = board.Place(me, LOCATION_MZONE, code);
      Card discarded = board.Place(me, LOCATION_HAND);
      // With the next three cards, the opponent has a face-up and a face-down card in both the
      // monster and the Spell and Trap zones. Offering a single target thus checks its kind and
      // its face together.
      board.Place(opponent, LOCATION_MZONE);
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
      Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      Card set = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
      Card target = code == 2111707 ? spell : set;
      board.Activate(cannon)
          .Choose(discarded)
          .Offering({target})
          .Meanwhile([&] {
            // Turns the target to its other face between activation and resolution, after which
            // the effect must leave it alone.
            if (turned)
              Duel::ChangePosition(target, target == set ? POS_FACEUP_DEFENSE : POS_FACEDOWN);
          })
          .Resolve();
      EXPECT_EQ(target.IsOnField(), turned) << code;
      // The discard is a cost, so it is paid even when the target escapes.
      EXPECT_TRUE(discarded.IsReason(REASON_DISCARD));
    }
  }
}

TEST(ContactFusions, TheCarrierSearchesUnionSupportAndSummonsFromTheHand) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 2133971);
  // The first material has no particular name: a Union of this kind is enough beside the named
  // one.
  Group materials =
      board.Place(me, LOCATION_MZONE, kUnion) + board.Place(me, LOCATION_MZONE, 6355563);
  Card support = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  // The search looks at the card types a card lists, so this plain Trap becomes a match only
  // through this line.
  support.GetMetatable().listed_card_types = {TYPE_UNION};
  board.SpecialSummon(fusion).Choose(materials).Trigger(fusion).Resolve();
  EXPECT_TRUE(support.IsLocation(LOCATION_HAND));

  // Right Attribute and Type, but an Effect Monster that is no Union, so it must not be offered.
  board.Place(me, LOCATION_HAND,
              {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  Card normal =
      board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  Card unit = board.Place(me, LOCATION_HAND, kUnion);
  board.Activate(fusion).Offering({normal, unit}).Choose(normal).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  // A Union is still in the hand and zones are free, so only the limit per turn can refuse.
  EXPECT_FALSE(board.CanActivate(fusion));
}

// What is searched, and summoned from the hand, at resolution is declared for no player, whoever
// uses the carrier: here its user is the opponent.
TEST(ContactFusions, TheCarriersSearchAndSummonAreDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(opponent, LOCATION_EXTRA, 2133971);
  Group materials = board.Place(opponent, LOCATION_MZONE, kUnion) +
                    board.Place(opponent, LOCATION_MZONE, 6355563);
  Card support = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  support.GetMetatable().listed_card_types = {TYPE_UNION};
  board.SpecialSummon(fusion)
      .Choose(materials)
      .Trigger(fusion)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  // The only monster in the opponent's hand, so the summon resolves without a choice.
  board.Place(opponent, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  board.Activate(fusion)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
}

}  // namespace
