/*
 * Plays single card effects on a simulated duel and checks which monster reaches the field, what
 * was paid for it and when the effect is refused. A test sets up a fresh Board, places the acting
 * card with its materials, and gets a Play from Activate. The answers to the prompts are chained
 * onto that Play, and Resolve carries the effect out, so answers must be scripted before it.
 * Changes that should happen after activation but before the effect resolves go into Meanwhile.
 * Many boards are filled to the last monster zone on purpose, so an extra monster in the setup can
 * change the outcome.
 */
#include "board.h"

namespace {

TEST(IgnitionRevival, ASecondLevelTwoOfAnotherAttributeFollowsIfThereIsRoom) {
  for (int others : {3, 4}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 13382806);
    board.Fill(me, LOCATION_MZONE, others);
    board.Place(me, LOCATION_GRAVE, 13382806);
    // With 4 others the card fills the fifth main zone, yet this monster still arrives, so the
    // card itself has to give up its place. With 3 others one more zone is left after that, and
    // the second monster can follow.
    Card first = board.Place(me, LOCATION_GRAVE, {.level = 2});
    board.Place(me, LOCATION_HAND, {.level = 2});
    Card second = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE, .level = 2});
    // The optional second summon is accepted only where there is room for it; with 4 others no
    // answer is scripted.
    Play play = board.Activate(card);
    (others == 3 ? play.Yes() : play).Resolve();
    EXPECT_TRUE(first.IsOnField());
    EXPECT_EQ(second.IsOnField(), others == 3);
  }
}

// After one use in the turn, the card cannot use its effect again, nor can a copy where the limit
// is by name.
TEST(IgnitionRevival, TheEffectIsUsedOncePerTurn) {
  struct Case {
    Passcode code;
    Plain revived;
    // True if using the effect also stops a second copy; false if only the card that used it is
    // bound.
    bool by_name;
    Plain held = {};  // pays the cost, or is summoned
  };
  // The last row has nothing special to revive, because its monster comes from the hand: there the
  // held card is the one summoned.
  const Case cases[] = {{13382806, {.level = 2}, true},
                        {24096499, {.race = RACE_BEAST, .level = 2}, true},
                        {30587695, {.race = RACE_INSECT}, true},
                        {1409474, {.attribute = ATTRIBUTE_FIRE}, true},
                        {17259470, {.race = RACE_ZOMBIE}, false},
                        {17201174, {}, false, {.attribute = ATTRIBUTE_WATER, .level = 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, c.code);
    Card copy = board.Place(me, LOCATION_MZONE, c.code);
    // Lays out material for every row at once, whether the row needs a monster in the graveyard, a
    // hand card, a face-up spell or a card to mill.
    auto supply = [&] {
      board.Place(me, LOCATION_GRAVE, c.revived);
      board.Place(me, LOCATION_HAND, c.held);
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      board.Place(me, LOCATION_DECK);
    };
    supply();
    // The deck card is a monster, so declaring a trap is a wrong guess and brings no summon to
    // answer for.
    Play play = board.Activate(card);
    (c.code == 1409474 ? play.Option(DECLTYPE_TRAP) : play).Resolve();
    // Supplied again because the first use consumed material. Otherwise a refusal below could come
    // from a missing cost or target instead of the turn limit.
    supply();
    // The card may have left the field through its own effect, so it is asked only if it is still
    // there.
    EXPECT_FALSE(card.IsOnField() && board.CanActivate(card));
    EXPECT_EQ(board.CanActivate(copy), !c.by_name);
  }
}

TEST(IgnitionRevival, TheMilledMonsterIsSummonedOnlyAfterTheRightDeclaration) {
  for (StringId declared : {DECLTYPE_MONSTER, DECLTYPE_SPELL, DECLTYPE_TRAP}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 1409474);
    Card top = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
    bool right = declared == DECLTYPE_MONSTER;
    Play play = board.Activate(card).Option(declared);
    (right ? play.Yes() : play).Resolve();
    // The right guess puts the milled card itself on the field; either wrong guess leaves it in
    // the graveyard.
    EXPECT_EQ(top.GetLocation(), right ? LOCATION_MZONE : LOCATION_GRAVE);
    // Whatever was declared, the opponent can no longer target the card. The question needs an
    // effect to be asked about, so it is put from inside one that the opponent performs.
    board.Do(opponent, [&](const Call& call) { EXPECT_FALSE(card.IsCanBeEffectTarget(call.e)); })
        .Resolve();
  }
}

TEST(IgnitionRevival, AfterTheRightDeclarationAFireMonsterMayComeFromTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 1409474);
  board.Place(me, LOCATION_DECK);
  // The milled card is given no attribute here, and the FIRE monster in the hand is the one that
  // must arrive. The declaration concerns the milled card, while the summon is not tied to it.
  Card held = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
  board.Activate(card).Option(DECLTYPE_MONSTER).Yes().Resolve();
  EXPECT_TRUE(held.IsOnField());
}

TEST(IgnitionRevival, NoWaterMonsterComesWhileThisCardIsFaceDown) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 17201174);
  Card water = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 3});
  // The card is face-up when activated and face-down when the effect resolves, so its state has to
  // be looked at again at resolution.
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_HAND));
}

TEST(IgnitionRevival, TheLevelIsLostEvenWithoutASummon) {
  for (bool stays : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 17201174);
    board.Affect(card, EFFECT_UPDATE_LEVEL, -2);
    Card water = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 3});
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 4});
    // When the monster stays, an empty Card is passed so that nothing is moved; otherwise the only
    // level 3 monster is gone before resolution.
    board.Activate(card)
        .Meanwhile([&] { Duel::SendtoGrave(stays ? Card() : water, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(water.IsOnField(), stays);
    // Two turn ends bring the turn back to the same player, so the once-per-turn limit cannot
    // explain the refusal below. The fresh level 3 monster rules out an empty hand as well.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 3});
    // Together with the -2 from the setup, the loss leaves level 1 in both runs, which shows that
    // it does not depend on the summon.
    EXPECT_EQ(card.GetLevel(), 1);
    EXPECT_FALSE(board.CanActivate(card));
  }
}

TEST(IgnitionRevival, TheWaterMonsterNeedsAZoneOfYourOwn) {
  for (Player full : {me, opponent}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 17201174);
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 3});
    // The count is taken after the card is placed, so on its own side just the remaining zones are
    // filled. Nothing in the effect frees one, hence the refusal there, while a full opposing
    // field does not matter.
    board.Fill(full, LOCATION_MZONE, Duel::GetLocationCount(full, LOCATION_MZONE));
    EXPECT_EQ(board.CanActivate(card), full == opponent);
  }
}

TEST(IgnitionRevival, TheOpponentsZombieComesOnlyWhileBothStayAsTheyWere) {
  // What happens between activation and resolution: nothing, the card is turned face-down, or the
  // target stops being a Zombie.
  enum Change { kNone, kTurnedDown, kNoZombie };
  for (Change change : {kNone, kTurnedDown, kNoZombie}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 17259470);
    Card paid = board.Place(me, LOCATION_HAND);
    Card zombie = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
    board.Activate(card)
        .Meanwhile([&] {
          if (change == kTurnedDown) Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
          if (change == kNoZombie) board.Affect(zombie, EFFECT_CHANGE_RACE, RACE_FISH);
        })
        .Resolve();
    // The hand card is spent in all three runs, even when the summon then fails.
    EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(zombie.IsInMainMZone(me), change == kNone);
  }
}

TEST(IgnitionRevival, TheBanishedLevelsBoundTheSynchroMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 21296383);
  board.Fill(me, LOCATION_MZONE, 2, {.level = 2});
  Card three = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card four = board.Place(me, LOCATION_MZONE, {.level = 4});
  // There is no Synchro monster in the graveyard yet, so no banishing could lead to a summon.
  EXPECT_FALSE(board.CanActivate(card));
  Card five = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO, .level = 5});
  Card six = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO, .level = 6});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO, .level = 7});
  // The offers fit a level of 2 for the card itself. Adding 4 gives 6, which admits levels 5 and 6
  // but not 7; adding 3 gives 5, which admits level 5. The level 2 monsters would reach only 4,
  // below every Synchro monster here, so they are not offered.
  board.Activate(card)
      .Offering({three, four})
      .Choose(four)
      .Offering({five, six})
      .Choose(six)
      .Resolve();
  EXPECT_TRUE(six.IsOnField());
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && four.IsLocation(LOCATION_REMOVED));
  // The limit is not by name: a new copy can still banish the level 3 monster for the level 5 one.
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_MZONE, 21296383)));
}

TEST(IgnitionRevival, AThunderOfAnotherNameIsNormalSummonedInAddition) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 21524779);
  board.Place(me, LOCATION_HAND, 21524779);
  Card thunder =
      board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER});
  // This spends the regular Normal Summon of the turn, so the Thunder below can only come as an
  // additional one. The second copy in the hand shares the name and must not be taken.
  board.Summon(card).Resolve();
  board.Activate(card).Resolve();
  EXPECT_TRUE(thunder.IsInMainMZone(me) && thunder.IsNormalSummoned());
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER});
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(IgnitionRevival, AMachineInTheExtraMonsterZoneServesAsThisCardFreesAZone) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 23850421);
  board.Fill(me, LOCATION_MZONE, 4);
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(card));
  // Banishing from the Extra Monster Zone frees no main zone. All five are taken, so the revived
  // monster gets the one that the card leaves when it is banished too.
  Card machine = board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION, .race = RACE_MACHINE});
  board.Activate(card).Resolve();
  EXPECT_TRUE(dark.IsInMainMZone(me));
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && machine.IsLocation(LOCATION_REMOVED));
}

TEST(IgnitionRevival, TheMachinesBanishOnlyOncePerTurnByName) {
  Board board;
  Group copies;
  for (int i = 0; i < 3; ++i) copies.AddCard(board.Place(me, LOCATION_MZONE, 23850421));
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  // Another copy is accepted as the Machine to banish.
  board.Activate(copies[0]).Choose(copies[1]).Resolve();
  EXPECT_TRUE(copies[1].IsLocation(LOCATION_REMOVED));
  // Machine and DARK monster are replaced, so only the limit by name is left to stop the third
  // copy.
  board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(copies[2]));
}

TEST(IgnitionRevival, ABeastOfAnotherNameMayBeSet) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 24096499);
  board.Place(me, LOCATION_HAND, 24096499);
  Card beast = board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST, .level = 2});
  // A full field on the other side must not prevent the summon.
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Activate(card).InPosition(POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_TRUE(beast.IsOnField() && beast.IsFacedown());
}

TEST(IgnitionRevival, TheExchangedMonsterFallsWithAnyCardOfTheName) {
  for (auto [code, attribute] :
       {std::pair{29013526, ATTRIBUTE_WIND}, {29139104, ATTRIBUTE_EARTH}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    Group others = board.Fill(me, LOCATION_MZONE, 3, {.attribute = ATTRIBUTE_FIRE});
    Card tribute = board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    // It has the right attribute, but giving it up would free no main zone. With all five taken,
    // the tribute has to be the monster in the main zone.
    board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION, .attribute = attribute});
    Card twin = board.Place(opponent, LOCATION_MZONE, code);
    Card summoned = board.Place(me, LOCATION_HAND, {.attribute = attribute});
    board.Activate(card).Resolve();
    EXPECT_TRUE(tribute.IsReason(REASON_RELEASE));
    // These bear other names, so their destruction leaves the summoned monster alone.
    board.Destroy(opponent, others).Resolve();
    EXPECT_TRUE(summoned.IsOnField());
    // The twin belongs to the opponent and had no part in the effect. Sharing the name is enough
    // to take the summoned monster along.
    board.Destroy(me, twin).Resolve();
    EXPECT_TRUE(summoned.IsReason(REASON_DESTROY));
  }
}

TEST(IgnitionRevival, AFaceUpSpellPaysForAnInsectOnlyWithAZoneFree) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30587695);
  Group others = board.Fill(me, LOCATION_MZONE, 4);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Face-down, so it does not qualify as payment and the face-up spell must go.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card insect = board.Place(me, LOCATION_GRAVE, {.race = RACE_INSECT});
  // The five main zones are full and a spell frees none of them. Destroying one of the others is
  // what makes the effect available.
  EXPECT_FALSE(board.CanActivate(card));
  board.Destroy(opponent, others[0]).Resolve();
  board.Activate(card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(insect.IsInMainMZone(me) && insect.GetPosition() == POS_FACEUP_DEFENSE);
}

}  // namespace
