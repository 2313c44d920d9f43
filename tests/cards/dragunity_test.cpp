/*
 * Plays short staged duels to pin down a family of Winged Beasts and Dragons that equip one
 * another and come back out of the Spell & Trap Zone. Two sample monsters, a small Dragon and a
 * Winged Beast, are varied by one trait at a time, and tables of such variants show which trait a
 * card's filter really asks for. Three sets of summon options decide how a monster arrives, since
 * several triggers depend on that. Steps placed under Meanwhile change the board between
 * activation and resolution, to show what a card still does when its target, itself or its room is
 * gone. Limits per turn are checked by playing a second copy on the same Board, with fresh targets
 * supplied first where the old ones are used up.
 */
#include "board.h"

namespace {

constexpr Passcode kLink = 11969228;
constexpr Passcode kGraveEquipper = 12496261;
constexpr Passcode kReviver = 13361027;
constexpr Passcode kDeckEquipper = 18060565;
constexpr Passcode kDoubler = 21249921;
constexpr Passcode kMultiEquipper = 25682811;
constexpr Passcode kSearchSpell = 25845518;
constexpr Passcode kTunerMaker = 25988873;
constexpr Passcode kFieldSearcher = 26577155;
constexpr Passcode kGrower = 28183605;
constexpr Passcode kLasting = 28927782;
constexpr Passcode kRiser = 29253591;
// In these tests the Field Spell is only something to be searched for. It is built as a Plain with
// this code and no archetype, so a filter has to accept it by its name.
constexpr Passcode kField = 62265044;

// The model of a card that gets equipped: a family Dragon at Level 3, the highest Level that the
// filters for small pieces accept.
const Plain kPiece = {.type = TYPE_EFFECT,
                      .setcodes = {SET_DRAGUNITY},
                      .attribute = ATTRIBUTE_WIND,
                      .race = RACE_DRAGON,
                      .level = 3};
// The model of a monster that wears the pieces: a family Winged Beast at Level 4, the highest
// Level that the reviver brings back.
const Plain kBody = {.type = TYPE_EFFECT,
                     .setcodes = {SET_DRAGUNITY},
                     .attribute = ATTRIBUTE_WIND,
                     .race = RACE_WINGEDBEAST,
                     .level = 4};
// Deliberately outside the family, because the Link asks only for a Dragon from the Extra Deck.
const Plain kExtraDragon = {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_DRAGON, .level = 6};
// This and the next one name the kind of summon, so triggers tied to a Synchro or Link Summon see
// what they wait for, while the need for real materials is skipped.
constexpr SummonOptions kAsSynchro = {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true};
constexpr SummonOptions kAsLink = {.type = SUMMON_TYPE_LINK, .ignore_conditions = true};
// Names no kind of summon, so those same triggers must stay silent. It also lifts the revive
// limit, which lets monsters of the Extra Deck come back from the Graveyard in a test.
constexpr SummonOptions kPlainly = {.ignore_conditions = true, .ignore_revive_limit = true};

// The sample is taken by value, so the shared constants stay unchanged. Passing false for member
// strips the archetype, but passing true adds none: With(kExtraDragon, 6, RACE_WARRIOR) is still
// outside the family.
Plain With(Plain plain, int level, Race race, bool member = true) {
  plain.level = level;
  plain.race = race;
  if (!member) plain.setcodes = {};
  return plain;
}

// ---- The Link Monster

TEST(Dragunity, TheLinkSearchesAFamilySpellOrTrapOrTheFieldSpellOnItsLinkSummon) {
  struct Row {
    Plain card;
    bool offered;
  };
  // The Field Spell passes without the archetype, by its code alone. A Spell with neither is
  // refused, and so is a family monster, because it is no Spell or Trap.
  for (Row row : {Row{{.type = TYPE_SPELL, .setcodes = {SET_DRAGUNITY}}, true},
                  {{.code = kField, .type = TYPE_SPELL | TYPE_FIELD}, true},
                  {{.type = TYPE_SPELL}, false},
                  {kPiece, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Card wanted = board.Place(me, LOCATION_DECK, row.card);
    if (row.offered) {
      board.SummonByEffect(link, kAsLink).Trigger(link).Resolve();
      EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    } else {
      board.SummonByEffect(link, kAsLink).NeverOffering(link).Resolve();
    }
  }
}

TEST(Dragunity, TheLinkSearchesOnlyOnALinkSummonAndOncePerTurnByName) {
  Board board;
  // Marked as having been Link Summoned before. Its return from the Graveyard is still no Link
  // Summon, so it must not search.
  Card plain = board.Place(me, LOCATION_GRAVE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card first = board.Place(me, LOCATION_EXTRA, kLink);
  Card second = board.Place(me, LOCATION_EXTRA, kLink);
  board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_TRAP, .setcodes = {SET_DRAGUNITY}});
  board.SummonByEffect(plain, kPlainly).NeverOffering(plain).Resolve();
  // Declining does not use up the limit, which is why the second copy may still search. The third
  // may not, although one of the two Traps is still in the Deck.
  board.SummonByEffect(first, kAsLink).Decline(first).Resolve();
  board.SummonByEffect(second, kAsLink).Trigger(second).ChooseAny().Resolve();
  Card third = board.Place(me, LOCATION_EXTRA, kLink);
  board.SummonByEffect(third, kAsLink).NeverOffering(third).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// With the Link at sequence 1, bit 0 of the zone mask (0x1) is a zone it points to and bit 3 (0x8)
// is not. The refused rows each break one condition: the Type, the zone, or the arrival from the
// Extra Deck.
TEST(Dragunity, TheLinkAnswersADragonFromTheExtraDeckInAZoneItPointsTo) {
  struct Row {
    Plain arriving;
    Location from;
    Zones zone;
    bool offered;
  };
  for (Row row : {Row{kExtraDragon, LOCATION_EXTRA, 0x1, true},
                  {With(kExtraDragon, 6, RACE_WINGEDBEAST, false), LOCATION_EXTRA, 0x1, false},
                  {With(kExtraDragon, 6, RACE_DRAGON, false), LOCATION_EXTRA, 0x8, false},
                  {With(kPiece, 3, RACE_DRAGON, false), LOCATION_HAND, 0x1, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
    Card arriving = board.Place(me, row.from, row.arriving);
    // A second family monster of the other Type, so the chain has a real choice to make. The one
    // chosen is a Dragon, which shows that the summon is not limited to Winged Beasts.
    board.Place(me, LOCATION_HAND, kBody);
    Card body = board.Place(me, LOCATION_HAND, kPiece);
    if (!row.offered) {
      board.SummonByEffect(arriving, {.ignore_conditions = true, .zones = row.zone})
          .NeverOffering(link)
          .Resolve();
      continue;
    }
    board.SummonByEffect(arriving, {.ignore_conditions = true, .zones = row.zone})
        .Trigger(link)
        .Choose({body})
        .Resolve();
    // Stops the test here on failure, since the states checked next mean nothing for a card that
    // never arrived.
    ASSERT_TRUE(body.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(body.IsPosition(POS_FACEUP_DEFENSE));
    // The negation and the ban on use as Link Material both last until the turn ends, so they are
    // asked once before the end and once after it.
    EXPECT_TRUE(body.IsDisabled());
    EXPECT_FALSE(body.IsCanBeLinkMaterial());
    board.EndTurn().Resolve();
    EXPECT_FALSE(body.IsDisabled());
    EXPECT_TRUE(body.IsCanBeLinkMaterial());
  }
}

TEST(Dragunity, TheLinksSummonFromTheHandIsOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  board.Fill(me, LOCATION_HAND, 2, kBody);
  // The summoned monster is sent to zone 3 so that zone 2, the other one the Link points to, stays
  // free for the second Dragon. Otherwise that Dragon could not arrive at 0x4 and the limit would
  // go untested.
  board
      .SummonByEffect(board.Place(me, LOCATION_EXTRA, kExtraDragon),
                      {.ignore_conditions = true, .zones = 0x1})
      .Trigger(link)
      .ChooseAny()
      .InZone(3)
      .Resolve();
  board
      .SummonByEffect(board.Place(me, LOCATION_EXTRA, kExtraDragon),
                      {.ignore_conditions = true, .zones = 0x4})
      .NeverOffering(link)
      .Resolve();
  // 2 monsters less the 1 summoned leaves 1, so the second trigger did have a candidate and was
  // refused for the limit.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(Dragunity, TheLinkAnswersTheOpponentsDragonToo) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  Card dragon = board.Place(opponent, LOCATION_EXTRA, kExtraDragon);
  Card body = board.Place(me, LOCATION_HAND, kBody);
  // The opponent summons their own Dragon onto my side, into zone 2 beside the Link. Neither the
  // turn nor the Dragon's owner matters to the trigger.
  board.SummonByEffect(dragon, {.to = me, .ignore_conditions = true, .zones = 0x4})
      .Trigger(link)
      .Resolve();
  EXPECT_TRUE(body.IsLocation(LOCATION_MZONE) && body.IsControler(me));
}

// ---- Synchro Monsters that equip from the Graveyard

TEST(Dragunity, TheWingedBeastSynchrosNeedADragonTunerAndWingedBeasts) {
  struct Row {
    Passcode synchro;
    Race tuner;
    Race other;
    bool summoned;
  };
  for (Row row : {Row{kMultiEquipper, RACE_DRAGON, RACE_WINGEDBEAST, true},
                  {kMultiEquipper, RACE_WINGEDBEAST, RACE_WINGEDBEAST, false},
                  {kMultiEquipper, RACE_DRAGON, RACE_DRAGON, false},
                  {kDoubler, RACE_DRAGON, RACE_WINGEDBEAST, true},
                  {kDoubler, RACE_SPELLCASTER, RACE_WINGEDBEAST, false}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, row.synchro);
    // The Levels are made to fit in each row, so only the Types decide. The Tuner is Level 3 and
    // the other is Level 4 for the doubler (3 + 4 = 7) or Level 5 for the multi-equipper (3 + 5 =
    // 8).
    int level = row.synchro == kDoubler ? 7 : 8;
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_EFFECT | TYPE_TUNER, .race = row.tuner, .level = 3});
    board.Place(me, LOCATION_MZONE, {.race = row.other, .level = level - 3});
    EXPECT_EQ(board.CanSpecialSummon(synchro), row.summoned) << row.synchro;
  }
}

// The grave equipper asks its Tuner's own archetype, so that a rule that makes a monster a
// Dragunity only as Synchro Material does not reach it; the doubler asks its Tuner's Type as
// material of its summon, so that such a rule does.
TEST(Dragunity, TheGraveEquipperAsksItsTunersOwnArchetypeAndTheDoublerItsTypeAsMaterial) {
  // rule is an extra effect laid on the Tuner, with value as what it grants. For EFFECT_NONE none
  // is registered and value goes unused.
  struct Row {
    Passcode synchro;
    bool member;
    Race race;
    EffectCode rule;
    Number value;
    Race other;
    bool summoned;
  };
  // The first two rows set the plain standard for the archetype. The last two grant the Tuner what
  // it lacks, but only as material: the grave equipper ignores that and the doubler accepts it.
  const Row rows[] = {
      {kGraveEquipper, true, RACE_DRAGON, EFFECT_NONE, 0, RACE_ROCK, true},
      {kGraveEquipper, false, RACE_DRAGON, EFFECT_NONE, 0, RACE_ROCK, false},
      {kGraveEquipper, false, RACE_DRAGON, EFFECT_ADD_SETCODE, SET_DRAGUNITY, RACE_ROCK, false},
      {kDoubler, false, RACE_SPELLCASTER, EFFECT_CHANGE_RACE, RACE_DRAGON, RACE_WINGEDBEAST, true},
  };
  for (const Row& row : rows) {
    // The position in the table serves as the label. This works only because row is a reference
    // into rows, so a copy would give a meaningless distance.
    SCOPED_TRACE(&row - rows);
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, row.synchro);
    Card tuner = board.Place(
        me, LOCATION_MZONE,
        {.type = TYPE_EFFECT | TYPE_TUNER,
         .setcodes = row.member ? std::vector<Archetype>{SET_DRAGUNITY} : std::vector<Archetype>{},
         .race = row.race,
         .level = 3});
    if (row.rule != EFFECT_NONE) {
      // The callback ties the rule to the kind of use that is asked about. When the card is looked
      // at outside a Synchro Summon the rule does not apply, and the Tuner shows its own traits.
      SingleEffect(tuner, row.rule)
          .SetValue(row.value)
          .SetOperation(
              [](Card, SummonType type, Player) { return (type & MATERIAL_SYNCHRO) != 0; })
          .Register();
    }
    // The Levels add up to what each Synchro Monster needs: 3 + 4 = 7 for the doubler and 3 + 3 =
    // 6 for the grave equipper.
    board.Place(me, LOCATION_MZONE, {.race = row.other, .level = row.synchro == kDoubler ? 4 : 3});
    EXPECT_EQ(board.CanSpecialSummon(synchro), row.summoned);
  }
}

TEST(Dragunity, TheGraveEquipperTakesAnyFamilyMonsterOnAnySpecialSummonOncePerTurn) {
  // Two Winged Beasts that differ only in the archetype. The first shows that the piece need not
  // be a Dragon, and the second that it must belong to the family.
  for (Plain piece : {kBody, With(kBody, 4, RACE_WINGEDBEAST, false)}) {
    bool member = !piece.setcodes.empty();
    Board board;
    Card synchro =
        board.Place(me, LOCATION_GRAVE, kGraveEquipper, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card equipped = board.Place(me, LOCATION_GRAVE, piece);
    if (!member) {
      board.SummonByEffect(synchro, kPlainly).NeverOffering(synchro).Resolve();
      continue;
    }
    // An opponent's card that answers being targeted. The rise of their total from 8000 to 8100
    // shows that it could respond, so the equip picks its card as a target at activation.
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.SummonByEffect(synchro, kPlainly)
        .Trigger(synchro)
        .Choose({equipped})
        .Respond(watcher)
        .Resolve();
    EXPECT_EQ(equipped.GetEquipTarget(), synchro);
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    Card second =
        board.Place(me, LOCATION_GRAVE, kGraveEquipper, {.summoned = SUMMON_TYPE_SYNCHRO});
    // Gives the second copy a card to equip, so that it is refused for the limit and not for want
    // of a target.
    board.Place(me, LOCATION_GRAVE, kPiece);
    board.SummonByEffect(second, kPlainly).NeverOffering(second).Resolve();
  }
}

// A face-down monster cannot carry an Equip Card, so the piece must stay in the Graveyard and not
// be lost on the way.
TEST(Dragunity, TheGraveEquipperEquipsNothingOnceItTurnedFaceDown) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kGraveEquipper);
  Card piece = board.Place(me, LOCATION_GRAVE, kPiece);
  board.SummonByEffect(synchro, kAsSynchro)
      .Trigger(synchro)
      .Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_GRAVE));
}

TEST(Dragunity, TheGraveEquipperInTheGraveyardBecomesAThousandPointEquip) {
  Board board;
  board.Place(me, LOCATION_MZONE, kBody);
  Card body = board.Place(me, LOCATION_MZONE, kBody);
  // A Winged Beast outside the family, next to two that belong to it. It is no legal target for
  // the equip.
  board.Place(me, LOCATION_MZONE, With(kBody, 4, RACE_WINGEDBEAST, false));
  Card synchro = board.Place(me, LOCATION_MZONE, kGraveEquipper);
  Card second = board.Place(me, LOCATION_EXTRA, kGraveEquipper);
  board.Destroy(opponent, synchro).Trigger(synchro).Choose({body}).Resolve();
  ASSERT_EQ(synchro.GetEquipTarget(), body);
  // The 1000 points the monster starts with plus 1000 from the equip make 2000, in attack and
  // defense alike.
  EXPECT_EQ(body.GetAttack(), 2000);
  EXPECT_EQ(body.GetDefense(), 2000);
  board.SendToGrave(me, second).NeverOffering(second).Resolve();
}

// The grave equipper is banished while its own effect waits. It must not be fetched back from
// there, and the monster keeps its plain 1000.
TEST(Dragunity, TheGraveEquipperEquipsNothingOnceItLeftTheGraveyard) {
  Board board;
  Card body = board.Place(me, LOCATION_MZONE, kBody);
  Card synchro = board.Place(me, LOCATION_MZONE, kGraveEquipper);
  board.Destroy(opponent, synchro)
      .Trigger(synchro)
      .Meanwhile([&] { Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(body.GetAttack(), 1000);
}

TEST(Dragunity, TheDoublerEquipsASmallPieceOnlyOnItsSynchroSummon) {
  struct Row {
    Plain piece;
    bool synchro;
    bool taken;
  };
  // After the fitting row, each row breaks one condition: Level 4 is too high, a Winged Beast has
  // the wrong Type, and a summon that is no Synchro Summon does not trigger.
  for (Row row : {Row{kPiece, true, true},
                  {With(kPiece, 4, RACE_DRAGON), true, false},
                  {With(kPiece, 3, RACE_WINGEDBEAST), true, false},
                  {kPiece, false, false}}) {
    Board board;
    Card doubler = board.Place(me, LOCATION_EXTRA, kDoubler);
    Card piece = board.Place(me, LOCATION_GRAVE, row.piece);
    Play play = board.SummonByEffect(doubler, row.synchro ? kAsSynchro : kPlainly);
    if (row.taken) {
      play.Trigger(doubler).Resolve();
    } else {
      play.NeverOffering(doubler).Resolve();
    }
    EXPECT_EQ(piece.GetEquipTarget() == doubler, row.taken);
  }
}

TEST(Dragunity, TheDoublerSendsAnEquippedCardToDoubleItsCurrentAttack) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDoubler);
  EXPECT_FALSE(board.CanActivate(doubler));
  Card piece = board.Equip(board.Place(me, LOCATION_SZONE, kPiece), doubler);
  // A second piece stays equipped after the first is sent. Without it, the refusal of a second
  // activation below could simply mean that nothing was left to send.
  board.Equip(board.Place(me, LOCATION_SZONE, kPiece), doubler);
  // The bonus is registered through a running effect and not set directly, because the new effect
  // needs a handler card to come from.
  board
      .Do(me,
          [&](const Call& call) {
            SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK).SetValue(400).RegisterOn(doubler);
          })
      .Resolve();
  board.Activate(doubler).Choose({piece}).Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_GRAVE));
  // The doubling takes the attack at that moment, not the printed one: 2100 + 400 = 2500, twice
  // that is 5000. At the end of the turn only the doubling goes, and 2500 remains.
  EXPECT_EQ(doubler.GetAttack(), 5000);
  EXPECT_FALSE(board.CanActivate(doubler));
  board.EndTurn().Resolve();
  EXPECT_EQ(doubler.GetAttack(), 2500);
}

TEST(Dragunity, TheMultiEquipperTakesAPieceForEachFreeZoneAndGainsForEachFamilyEquip) {
  Board board;
  // Two of my five Spell & Trap Zones are filled, so three are free, which matches the three
  // pieces.
  board.Fill(me, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card synchro = board.Place(me, LOCATION_EXTRA, kMultiEquipper);
  // The pieces are Level 6, so this equip sets no limit of 3 as others do. The Winged Beast below
  // is refused for its Type.
  Group pieces = board.Fill(me, LOCATION_GRAVE, 3, With(kPiece, 6, RACE_DRAGON));
  board.Place(me, LOCATION_GRAVE, With(kPiece, 3, RACE_WINGEDBEAST));
  board.SummonByEffect(synchro, kAsSynchro).Trigger(synchro).Choose(pieces).Resolve();
  EXPECT_EQ(synchro.GetEquipGroup().size(), 3);
  for (Card piece : pieces) EXPECT_TRUE(piece.IsControler(me) && piece.IsLocation(LOCATION_SZONE));
  // Each family card equipped to it adds 300, so three pieces give 900 on top of 2700.
  EXPECT_EQ(synchro.GetAttack(), 2700 + 900);
}

TEST(Dragunity, TheMultiEquipperEquipsNothingWhenTheZonesNoLongerSuffice) {
  Board board;
  board.Fill(me, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card synchro = board.Place(me, LOCATION_EXTRA, kMultiEquipper);
  Group pieces = board.Fill(me, LOCATION_GRAVE, 3, kPiece);
  // One of the three pieces is banished and two more zones are filled while the effect waits. Two
  // pieces are then left for 5 - 4 = 1 free zone, and the effect equips none of them instead of as
  // many as fit.
  board.SummonByEffect(synchro, kAsSynchro)
      .Trigger(synchro)
      .Choose(pieces)
      .Meanwhile([&] {
        Duel::Remove(pieces.GetFirst(), POS_FACEUP, REASON_EFFECT);
        board.Fill(me, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      })
      .Resolve();
  EXPECT_EQ(synchro.GetEquipGroup().size(), 0);
}

TEST(Dragunity, TheMultiEquipperCountsAFamilyEquipSpellButNoOtherCard) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kMultiEquipper);
  board.Equip(board.Place(me, LOCATION_SZONE,
                          {.type = TYPE_SPELL | TYPE_EQUIP, .setcodes = {SET_DRAGUNITY}}),
              synchro);
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), synchro);
  // Only the family's Equip Spell counts, which gives 2700 + 300. The other one would have made it
  // 3300.
  EXPECT_EQ(synchro.GetAttack(), 3000);
}

// ---- Monsters that carry the pieces

TEST(Dragunity, TheGrowerCountsItselfAndEquipsASmallPieceOnItsNormalSummon) {
  Board board;
  Card grower = board.Place(me, LOCATION_HAND, kGrower);
  Card piece = board.Place(me, LOCATION_GRAVE, kPiece);
  // A Level 4 Dragon is above the limit, so only the Level 3 piece can be taken.
  board.Place(me, LOCATION_GRAVE, With(kPiece, 4, RACE_DRAGON));
  board.Place(opponent, LOCATION_MZONE, kBody);
  board.Summon(grower).Trigger(grower).Resolve();
  EXPECT_EQ(piece.GetEquipTarget(), grower);
  // Each family card on my side adds 200, the grower itself included: 1400 + 2 x 200. The
  // opponent's family monster does not count, or the sum would be 2000.
  EXPECT_EQ(grower.GetAttack(), 1400 + 400);
}

TEST(Dragunity, TheGrowersTriggerIsOptionalAndNotForItsSpecialSummon) {
  Board board;
  Card grower = board.Place(me, LOCATION_HAND, kGrower);
  Card piece = board.Place(me, LOCATION_GRAVE, kPiece);
  board.Summon(grower).Decline(grower).Resolve();
  // 1400 + 200 for itself alone, as nothing was equipped.
  EXPECT_EQ(grower.GetAttack(), 1600);
  // The piece is still in the Graveyard, so this copy stays silent because its trigger belongs to
  // the Normal Summon.
  Card other = board.Place(me, LOCATION_GRAVE, kGrower);
  board.SummonByEffect(other, kPlainly).NeverOffering(other).Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_GRAVE));
}

TEST(Dragunity, TheDeckEquipperEquipsASmallDragonFromTheDeckOnEachSummon) {
  struct Row {
    Plain piece;
    bool offered;
  };
  for (Row row : {Row{kPiece, true},
                  {With(kPiece, 4, RACE_DRAGON), false},
                  {With(kPiece, 3, RACE_DRAGON, false), false}}) {
    Board board;
    Card equipper = board.Place(me, LOCATION_HAND, kDeckEquipper);
    Card piece = board.Place(me, LOCATION_DECK, row.piece);
    if (!row.offered) {
      board.Summon(equipper).NeverOffering(equipper).Resolve();
      continue;
    }
    board.Summon(equipper).Trigger(equipper).Resolve();
    EXPECT_EQ(piece.GetEquipTarget(), equipper);
    // A second copy in the same turn, and by a Special Summon. It triggers all the same, so the
    // effect has no limit by name and is not tied to the Normal Summon. With two family monsters
    // on the field, the one to carry the piece has to be chosen.
    Card again = board.Place(me, LOCATION_GRAVE, kDeckEquipper);
    Card next = board.Place(me, LOCATION_DECK, kPiece);
    board.SummonByEffect(again, kPlainly).Trigger(again).Choose({again}).Resolve();
    EXPECT_EQ(next.GetEquipTarget(), again);
  }
  // Without a free Spell & Trap Zone it is not offered.
  Board board;
  Card equipper = board.Place(me, LOCATION_HAND, kDeckEquipper);
  board.Place(me, LOCATION_DECK, kPiece);
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Summon(equipper).NeverOffering(equipper).Resolve();
}

// The target is checked before a card is taken from the Deck, so the piece stays there when its
// carrier has turned face-down.
TEST(Dragunity, TheDeckEquipperStopsWhenItsTargetTurnedFaceDown) {
  Board board;
  Card equipper = board.Place(me, LOCATION_HAND, kDeckEquipper);
  Card piece = board.Place(me, LOCATION_DECK, kPiece);
  board.Summon(equipper)
      .Trigger(equipper)
      .Meanwhile([&] { Duel::ChangePosition(equipper, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_DECK));
}

TEST(Dragunity, TheReviverTributesAFamilyDragonForASmallWingedBeast) {
  struct Row {
    Plain tribute;
    Plain revived;
    bool offered;
  };
  // The revived monster may be outside the family, while the tribute may not. The refused rows
  // vary the tribute's archetype and Type, then the Level and Type of the monster to revive.
  for (Row row : {Row{kPiece, With(kBody, 4, RACE_WINGEDBEAST, false), true},
                  {With(kPiece, 3, RACE_DRAGON, false), kBody, false},
                  {With(kPiece, 3, RACE_WINGEDBEAST), kBody, false},
                  {kPiece, With(kBody, 5, RACE_WINGEDBEAST), false},
                  {kPiece, With(kBody, 4, RACE_DRAGON), false}}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    Card tribute = board.Place(me, LOCATION_MZONE, row.tribute);
    Card revived = board.Place(me, LOCATION_GRAVE, row.revived);
    EXPECT_EQ(board.CanActivate(reviver), row.offered);
    if (!row.offered) continue;
    board.Activate(reviver).Resolve();
    EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE) && revived.IsControler(me));
    // A new tribute and a new target, so that only the limit per turn can stop the second use.
    board.Place(me, LOCATION_MZONE, kPiece);
    board.Place(me, LOCATION_GRAVE, kBody);
    EXPECT_FALSE(board.CanActivate(reviver));
  }
}

// Both cases fill all 5 Main Monster Zones and put the Link in the Extra Monster Zone. Tributing
// the piece opens a main zone, while tributing the Link would open none, so with the Link as the
// only tribute the effect cannot be activated.
TEST(Dragunity, TheReviversTributeMustFreeAMainMonsterZone) {
  for (bool main_zone : {true, false}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    board.Fill(me, LOCATION_MZONE, 3);
    if (main_zone) {
      board.Place(me, LOCATION_MZONE, kPiece);
      board.Place(me, LOCATION_EMZONE, kLink);
    } else {
      board.Place(me, LOCATION_MZONE);
      board.Place(me, LOCATION_EMZONE, kLink);
    }
    Card revived = board.Place(me, LOCATION_GRAVE, kBody);
    EXPECT_EQ(board.CanActivate(reviver), main_zone) << main_zone;
    if (!main_zone) continue;
    board.Activate(reviver).Resolve();
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  }
}

TEST(Dragunity, TheTunerMakerBringsOutAFamilyWingedBeastAndMakesItATuner) {
  Board board;
  Card maker = board.Place(me, LOCATION_HAND, kTunerMaker);
  Card body = board.Place(me, LOCATION_HAND, kBody);
  // A Winged Beast outside the family, which must not be brought out.
  board.Place(me, LOCATION_HAND, With(kBody, 4, RACE_WINGEDBEAST, false));
  board.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});  // mine count
  board.Summon(maker).Trigger(maker).Choose({body}).Resolve();
  ASSERT_EQ(maker.GetEquipTarget(), body);
  EXPECT_TRUE(body.IsControler(me) && body.IsType(TYPE_TUNER));
  // The body is a Tuner only as long as the maker is equipped to it. Sending the maker to the hand
  // ends that at once.
  board.SendToHand(me, maker).Resolve();
  EXPECT_FALSE(body.IsType(TYPE_TUNER));
}

// The summon and the equip are separate steps. If the maker can no longer be equipped, the second
// step is dropped and the first still stands.
TEST(Dragunity, TheTunerMakerLeavesTheBodySummonedWhenItLeftTheFieldOrTurnedFaceDown) {
  for (bool left : {true, false}) {
    Board board;
    Card maker = board.Place(me, LOCATION_HAND, kTunerMaker);
    Card body = board.Place(me, LOCATION_HAND, kBody);
    board.Summon(maker)
        .Trigger(maker)
        .Meanwhile([&] {
          if (left) {
            Duel::SendtoHand(maker, REASON_EFFECT);
          } else {
            Duel::ChangePosition(maker, POS_FACEDOWN_DEFENSE);
          }
        })
        .Resolve();
    EXPECT_TRUE(body.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(maker.GetEquipTarget());
  }
}

TEST(Dragunity, TheTunerMakerSummonsNothingWhenNoMonsterZoneIsLeft) {
  Board board;
  Card maker = board.Place(me, LOCATION_HAND, kTunerMaker);
  Card body = board.Place(me, LOCATION_HAND, kBody);
  board.Summon(maker)
      .Trigger(maker)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 4); })
      .Resolve();
  EXPECT_TRUE(body.IsLocation(LOCATION_HAND));
}

TEST(Dragunity, TheTunerMakerNeedsAFamilyWingedBeastInTheHand) {
  Board board;
  Card maker = board.Place(me, LOCATION_HAND, kTunerMaker);
  // One decoy lacks the archetype and the other is a family Dragon, so neither is a family Winged
  // Beast.
  board.Place(me, LOCATION_HAND, With(kBody, 4, RACE_WINGEDBEAST, false));
  board.Place(me, LOCATION_HAND, With(kBody, 4, RACE_DRAGON));
  board.Summon(maker).NeverOffering(maker).Resolve();
}

TEST(Dragunity, TheTunerMakerNeedsRoomInItsOwnSpellAndTrapZone) {
  Board board;
  Card maker = board.Place(me, LOCATION_HAND, kTunerMaker);
  board.Place(me, LOCATION_HAND, kBody);
  // The maker itself has to move into one of these zones, so a full row on my side blocks the
  // effect before it starts. A full row on the opponent's side does not.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Summon(maker).NeverOffering(maker).Resolve();
}

// ---- Pieces that come back as monsters

TEST(Dragunity, TheFieldSearcherDiscardsForTheFieldSpellOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kFieldSearcher);
  Card second = board.Place(me, LOCATION_HAND, kFieldSearcher);
  // Two copies, so that one is left in the Deck when the second discard is asked for. Its refusal
  // then shows the limit by name.
  board.Fill(me, LOCATION_DECK, 2, {.code = kField, .type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  Card found = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_HAND).Where([](Card c) { return c.IsCode(kField); }));
  // The search brings the card into a hidden place, so the opponent has to have been shown it.
  EXPECT_TRUE(found && board.WasShown(found, opponent));
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_HAND).Where([](Card c) { return c.IsCode(kField); })),
            1);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Dragunity, TheFieldSearcherRevivesBesideAFamilyMonsterAndLocksTheExtraDeck) {
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kFieldSearcher);
  // Of the three monsters placed in turn, the first lacks the archetype and the second is
  // face-down. Only the face-up family member makes the revival possible.
  Card body = board.Place(me, LOCATION_MZONE, With(kBody, 4, RACE_WINGEDBEAST, false));
  EXPECT_FALSE(board.CanActivate(searcher));
  board.Place(me, LOCATION_MZONE, kBody, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(searcher));
  board.Place(me, LOCATION_MZONE, kBody);
  board.Activate(searcher).Resolve();
  ASSERT_TRUE(searcher.IsLocation(LOCATION_MZONE) && searcher.IsControler(me));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kFieldSearcher)));  // by name
  // The two differ only in Type, so the next checks show that the lock lets Dragons through and
  // stops the rest.
  Card fusion = board.Place(me, LOCATION_EXTRA, With(kExtraDragon, 6, RACE_WARRIOR));
  Card dragon = board.Place(me, LOCATION_EXTRA, kExtraDragon);
  // The options waive the monster's own conditions, which leaves the lock as the thing that can
  // refuse it.
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me, kPlainly));
  EXPECT_TRUE(dragon.IsCanBeSpecialSummoned(Effect(), me, kPlainly));
  // Once revived this way, the card is banished when it leaves the field instead of going to the
  // Graveyard.
  board.Destroy(opponent, searcher).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
  (void)body;
}

TEST(Dragunity, TheFieldSearcherLocksTheExtraDeckEvenWhenItCannotArrive) {
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kFieldSearcher);
  board.Place(me, LOCATION_MZONE, kBody);
  // The card is banished before its revival resolves and stays there. The lock on the Extra Deck
  // is still laid, so it does not depend on the summon.
  board.Activate(searcher)
      .Meanwhile([&] { Duel::Remove(searcher, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
  Card fusion = board.Place(me, LOCATION_EXTRA, With(kExtraDragon, 6, RACE_WARRIOR));
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me, kPlainly));
}

TEST(Dragunity, TheTunersServeOnlyTheFamilysSynchroSummons) {
  Board board;
  Card family = board.Place(me, LOCATION_EXTRA, kDoubler);
  // A Synchro Monster of the doubler's Level without the archetype, so Level cannot be what
  // separates the two.
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 7});
  for (Passcode code : {kFieldSearcher, kRiser}) {
    Card tuner = board.Place(me, LOCATION_MZONE, code);
    EXPECT_TRUE(tuner.IsCanBeSynchroMaterial(family));
    EXPECT_FALSE(tuner.IsCanBeSynchroMaterial(other));
    // Without a Synchro Monster named there is nothing to compare, so the general question is
    // still answered with yes.
    EXPECT_TRUE(tuner.IsCanBeSynchroMaterial());
  }
}

TEST(Dragunity, TheRiserCountsAsLevelFourForASynchroSummon) {
  for (int other_level : {2, 4, 3}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kGraveEquipper);
    board.Place(me, LOCATION_MZONE, kRiser);
    board.Place(me, LOCATION_MZONE, With(kBody, other_level, RACE_WINGEDBEAST, false));
    EXPECT_EQ(board.CanSpecialSummon(synchro), other_level != 3) << other_level;
  }
}

TEST(Dragunity, TheRiserLeavesItsEquippedStateAsOftenAsItIsEquipped) {
  Board board;
  Card body = board.Place(me, LOCATION_MZONE, kBody);
  Card riser = board.Equip(board.Place(me, LOCATION_SZONE, kRiser), body);
  board.Activate(riser).Resolve();
  ASSERT_TRUE(riser.IsLocation(LOCATION_MZONE));
  // Puts the riser back on the same monster within the same turn. It may then leave again, so this
  // effect has no limit per turn.
  board.Do(me, [&](const Call&) { Duel::Equip(me, riser, body); }).Resolve();
  ASSERT_EQ(riser.GetEquipTarget(), body);
  board.Activate(riser).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
}

// ---- The Spells

TEST(Dragunity, TheSearchSpellTakesAHighLevelFamilyCardFromTheDeckOrGraveyard) {
  struct Row {
    Plain card;
    Location from;
    bool offered;
  };
  // Level 5 is the lowest accepted, and either Type will do. The rows also take one card from the
  // Graveyard and one from the Deck to cover both places.
  for (Row row : {Row{With(kBody, 5, RACE_WINGEDBEAST), LOCATION_GRAVE, true},
                  {With(kBody, 8, RACE_DRAGON), LOCATION_DECK, true},
                  {With(kBody, 4, RACE_WINGEDBEAST), LOCATION_DECK, false},
                  {With(kBody, 5, RACE_WINGEDBEAST, false), LOCATION_DECK, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSearchSpell);
    Card card = board.Place(me, row.from, row.card);
    EXPECT_EQ(board.CanActivate(spell), row.offered);
    if (!row.offered) continue;
    board.Activate(spell).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
    Card second = board.Place(me, LOCATION_HAND, kSearchSpell);
    // A further legal target, so that the second copy is stopped by the limit alone.
    board.Place(me, LOCATION_DECK, row.card);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(Dragunity, TheSearchSpellInTheGraveyardSummonsAMonsterCardEquippedToAFamilyMonster) {
  struct Row {
    Plain equip;
    Plain body;
    bool offered;
  };
  // The equipped card must be a monster but need not belong to the family, while its carrier must.
  // An ordinary Equip Spell is refused even on a family monster.
  for (Row row : {Row{{.type = TYPE_EFFECT}, kBody, true},
                  {{.type = TYPE_SPELL | TYPE_EQUIP}, kBody, false},
                  {kPiece, With(kBody, 4, RACE_WINGEDBEAST, false), false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kSearchSpell);
    Card body = board.Place(me, LOCATION_MZONE, row.body);
    Card equip = board.Equip(board.Place(me, LOCATION_SZONE, row.equip), body);
    EXPECT_EQ(board.CanActivate(spell), row.offered);
    if (!row.offered) continue;
    board.Activate(spell).Resolve();
    // The Spell ends up banished from the Graveyard as part of using it, so it cannot be used from
    // there again.
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(equip.IsLocation(LOCATION_MZONE) && equip.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_TRUE(equip.IsControler(me));
    Card second = board.Place(me, LOCATION_GRAVE, kSearchSpell);
    board.Equip(board.Place(me, LOCATION_SZONE, row.equip), body);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(Dragunity, TheLastingSpellSummonsAFamilyCardFromTheSpellZoneAndLocksOtherSummons) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  // The carrier is outside the family on purpose. Here the equipped card itself has to belong to
  // it, the reverse of the search Spell's rule in the Graveyard.
  Card body = board.Place(me, LOCATION_MZONE, With(kBody, 4, RACE_WINGEDBEAST, false));
  Card piece = board.Equip(board.Place(me, LOCATION_SZONE, kPiece), body);
  board.Activate(lasting).Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_MZONE) && piece.IsPosition(POS_FACEUP_DEFENSE));
  Card other = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Card member = board.Place(me, LOCATION_GRAVE, kBody);
  // After use, only family monsters can still be Special Summoned this turn. The two candidates
  // differ in the archetype, and the options waive their own conditions, so the lock decides.
  EXPECT_FALSE(other.IsCanBeSpecialSummoned(Effect(), me, kPlainly));
  EXPECT_TRUE(member.IsCanBeSpecialSummoned(Effect(), me, kPlainly));
  EXPECT_FALSE(board.CanActivate(lasting));
}

TEST(Dragunity, TheLastingSpellEquipsAPieceFromTheGraveyardToAFamilyMonster) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card body = board.Place(me, LOCATION_MZONE, kBody);
  // This Dragon lacks the archetype and does not make the equip possible. The Spell can be
  // activated only once the family piece joins it.
  board.Place(me, LOCATION_GRAVE, With(kPiece, 3, RACE_DRAGON, false));
  EXPECT_FALSE(board.CanActivate(lasting));
  Card piece = board.Place(me, LOCATION_GRAVE, kPiece);
  board.Activate(lasting).Choose({piece}).Resolve();
  EXPECT_EQ(piece.GetEquipTarget(), body);
  // Choosing the equip lays the same lock as choosing the summon does.
  EXPECT_FALSE(board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT})
                   .IsCanBeSpecialSummoned(Effect(), me, kPlainly));
}

TEST(Dragunity, TheLastingSpellDoesNothingOnceItLeftTheField) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card body = board.Place(me, LOCATION_MZONE, kBody);
  Card piece = board.Equip(board.Place(me, LOCATION_SZONE, kPiece), body);
  // With the Spell gone from the field its effect does nothing at all: the piece stays equipped,
  // and no lock is laid on later summons.
  board.Activate(lasting).Meanwhile([&] { Duel::Destroy(lasting, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(piece.GetEquipTarget(), body);
  EXPECT_TRUE(board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT})
                  .IsCanBeSpecialSummoned(Effect(), me, kPlainly));
}

TEST(Dragunity, TheLastingSpellLocksNothingWhenItsEquipFindsNoZone) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kBody);
  Card piece = board.Place(me, LOCATION_GRAVE, kPiece);
  // The Spell and these four fill all 5 zones, so the equip fails. The lock comes only after a
  // successful equip, unlike the field searcher's, which is laid in any case.
  board.Activate(lasting)
      .Meanwhile([&] { board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT})
                  .IsCanBeSpecialSummoned(Effect(), me, kPlainly));
}

// The Deck Equipper's equip from the Deck is declared for no player: here it is the opponent's.
TEST(Dragunity, TheDeckEquippersEquipIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card equipper = board.Place(opponent, LOCATION_HAND, kDeckEquipper);
  board.Place(opponent, LOCATION_DECK, kPiece);
  board.Summon(equipper)
      .Trigger(equipper)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_EQUIP, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace

// What the Link searches and summons at resolution is declared for no player, whoever uses it:
// here its user is the opponent.
TEST(Dragunity, WhatTheLinkTakesIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the search");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_EXTRA, kLink);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRAGUNITY}});
    // The Link is summoned by the opponent in their own turn, so naming the user would give
    // something other than PLAYER_0.
    board.SummonByEffect(link, kAsLink)
        .Trigger(link)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the summon from the hand");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, kLink, {.sequence = 1});
    board.Place(opponent, LOCATION_HAND, kBody);
    // The Dragon arrives in zone 0 beside the Link at sequence 1, which meets the trigger's
    // condition on the user's own side of the field.
    board
        .SummonByEffect(board.Place(opponent, LOCATION_EXTRA, kExtraDragon),
                        {.ignore_conditions = true, .zones = 0x1})
        .Trigger(link)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .ChooseAny()
        .InZone(3)
        .Resolve();
  }
}

// The field searcher's revival names the Graveyard it comes from, and no player.
TEST(Dragunity, TheFieldSearchersRevivalIsDeclaredFromTheGraveyard) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_GRAVE, kFieldSearcher);
  board.Place(opponent, LOCATION_MZONE, kBody);
  // The card to be revived is known at activation, so it is declared itself, unlike a card chosen
  // later. The lambda copies the handle, and the ASSERT inside ends only the lambda and guards the
  // reads that follow.
  board.Activate(searcher)
      .Inspect([searcher] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(0, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(Group(searcher)));
        EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                  std::tuple(1, PLAYER_0, LOCATION_GRAVE));
      })
      .Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_MZONE));
}
