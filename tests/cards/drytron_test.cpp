/*
 * Plays the Drytron cards out on a scripted Board and checks their costs, targets, summoning
 * limits and how long their effects last. Most of the other cards are built from bare properties,
 * so whether they qualify depends on set, race, type and ATK alone. A test places cards, opens a
 * Play, answers its prompts in order and resolves it; Offering pins down which cards may be
 * picked, and NeverOffering demands that an effect is not offered at all. Cards are often added
 * between two steps on the same Board, because the limits under test depend on what already
 * happened that turn.
 */
#include "board.h"

namespace {

constexpr Passcode kTributer = 22420202;  // Tributes for its summon, then may draw
constexpr Passcode kBanisher = 22435424;  // summons itself while a Drytron stands, and searches
constexpr Passcode kXyz = 1174075;
constexpr Passcode kRitualSpell = 22398665;
constexpr Passcode kRecovery = 21576077;
constexpr Passcode kObservatory = 24166324;

// The 2000 ATK carries the arithmetic of the tests below: one body pays for a Ritual Monster with
// 2000 ATK, two pay for 4000, and the loss of 1000 leaves 1000.
const Plain kDrytron = {.type = TYPE_EFFECT,
                        .setcodes = {SET_DRYTRON},
                        .attribute = ATTRIBUTE_LIGHT,
                        .race = RACE_MACHINE,
                        .level = 1,
                        .attack = 2000,
                        .defense = 0};

// The Level stays at 8 while the ATK varies, because the Ritual Spell measures Tributes by ATK. A
// Level 1 Drytron could not pay for these monsters by Level.
Plain RitualMonster(Race race, int attack) {
  return {.type = TYPE_RITUAL | TYPE_EFFECT, .race = race, .level = 8, .attack = attack};
}

TEST(Drytron, TheTributerSummonsItselfInDefenseAndMayRevealARitualCardToDraw) {
  for (bool draws : {true, false}) {
    Board board;
    Card tributer = board.Place(me, LOCATION_GRAVE, kTributer);
    Card tribute = board.Place(me, LOCATION_MZONE, kDrytron);
    Card ritual = board.Place(me, LOCATION_HAND, RitualMonster(RACE_MACHINE, 2000));
    // Counted before activation, because the Board starts with Deck cards of its own: none is
    // placed here, yet a draw is expected to succeed.
    int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
    // The Tribute is picked at activation. The question about revealing comes later, so the Play
    // is kept in a variable and continued in either branch.
    Play play = board.Activate(tributer).Choose(tribute);
    if (draws) {
      play.Yes().Choose(ritual).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_TRUE(tributer.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE) && tribute.IsReason(REASON_RELEASE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck - (draws ? 1 : 0));
    // The Ritual card is shown only on the path that draws, which makes the reveal the price of
    // the draw.
    EXPECT_EQ(board.WasShown(ritual, opponent), draws);
    Card second = board.Place(me, LOCATION_HAND, kTributer);
    // A new Tribute stands ready, so the second copy is refused because the name was already used
    // this turn.
    board.Place(me, LOCATION_MZONE, kDrytron);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(Drytron, TheTributerTakesOnlyAnotherDrytronOrRitualMonster) {
  struct Case {
    Plain tribute;
    Location where;
    bool offered;
  };
  // Either property is enough: a Drytron monster from the hand, or a Ritual Monster outside the
  // set and race. A Machine outside the set fails, and so does a Drytron card that is not a
  // monster.
  for (const Case& row :
       {Case{kDrytron, LOCATION_HAND, true},
        {RitualMonster(RACE_FIEND, 0), LOCATION_MZONE, true},
        {{.type = TYPE_EFFECT, .race = RACE_MACHINE, .level = 1}, LOCATION_MZONE, false},
        {{.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}}, LOCATION_HAND, false}}) {
    Board board;
    // The tributer is itself in the hand, so the two refused rows also show that it cannot be its
    // own Tribute.
    Card tributer = board.Place(me, LOCATION_HAND, kTributer);
    board.Place(me, row.where, row.tribute);
    EXPECT_EQ(board.CanActivate(tributer), row.offered);
  }
}

TEST(Drytron, TheTributerAsksWhetherItsOwnPlayerMaySummon) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  board.Place(me, LOCATION_MZONE, kDrytron);
  // The Tribute is available, so the summoning ban on its player is what blocks the activation.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(board.CanActivate(tributer));
}

TEST(Drytron, TheTributerLocksOutSummonableMonstersAndOnlyDrytronsSummonIt) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  // These effects are not activated; they serve as the summoning source in the two questions
  // below, which differ in whether that source belongs to a Drytron.
  Effect plain = Ignition(board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT}), LOCATION_HAND);
  Effect family = Ignition(board.Place(me, LOCATION_HAND, kDrytron), LOCATION_HAND);
  EXPECT_FALSE(tributer.IsCanBeSpecialSummoned(plain, me));
  EXPECT_TRUE(tributer.IsCanBeSpecialSummoned(family, me));

  // The order matters, since both summons happen in the same turn. The Fusion Monster comes first
  // because it leaves the tributer usable, while the plain monster shuts it out for the rest of
  // the turn.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.type = TYPE_FUSION})).Resolve();
  board.Place(me, LOCATION_MZONE, kDrytron);
  EXPECT_TRUE(board.CanActivate(tributer));
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {})).Resolve();
  EXPECT_FALSE(board.CanActivate(tributer));
}

TEST(Drytron, AfterTheTributerOnlyUnsummonableMonstersCanBeSpecialSummoned) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  board.Place(me, LOCATION_MZONE, kDrytron);
  board.Activate(tributer).Resolve();
  // The player is under a summoning ban, but the two attempts below show that it filters by
  // monster: the plain one stays in the hand and the Fusion Monster arrives.
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SPECIAL_SUMMON));
  Card plain = board.Place(me, LOCATION_HAND, {});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(plain).Resolve();
  board.SummonByEffect(fusion).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

TEST(Drytron, TheBanisherNeedsAFaceUpDrytronOnEitherSideAndIsBanishedOnLeaving) {
  // The first row spells out std::tuple because the element type of the list cannot be deduced
  // from bare braces. The opponent's face-up Drytron counts, while my own face-down one does not.
  for (auto [player, position, offered] :
       {std::tuple(opponent, POS_FACEUP_ATTACK, true), {me, POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    Card banisher = board.Place(me, LOCATION_GRAVE, kBanisher);
    board.Place(player, LOCATION_MZONE, kDrytron, {.position = position});
    EXPECT_EQ(board.CanActivate(banisher), offered);
  }
  Board board;
  Card banisher = board.Place(me, LOCATION_GRAVE, kBanisher);
  // A face-up Continuous Spell of the set is enough, so the condition asks for a Drytron card and
  // not for a monster.
  board.Place(me, LOCATION_SZONE,
              {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DRYTRON}});
  board.Activate(banisher).Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kBanisher)));
  // Destruction would normally send it to the Graveyard; having summoned itself, it is banished
  // instead.
  board.Destroy(opponent, banisher).Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
}

TEST(Drytron, TheBanisherSearchesAnotherDrytronMonsterWhenSpecialSummoned) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  Card wanted = board.Place(me, LOCATION_DECK, kDrytron);
  // Neither another copy of the banisher nor a Drytron Spell may be found, so the Offering below
  // must list `wanted` alone.
  board.Place(me, LOCATION_DECK, kBanisher);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SpecialSummon(banisher, call.tp);
            Duel::BreakEffect();
            Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND), REASON_EFFECT);
          })
      .Trigger(banisher)  // it arrived before the resolution's last move
      .Offering({wanted})
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  // Another monster to find is in the Deck, so the second banisher stays silent because the search
  // was already used this turn.
  board.Place(me, LOCATION_DECK, kDrytron);
  Card second = board.Place(me, LOCATION_HAND, kBanisher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

TEST(Drytron, TheBanisherAndANonMachineRitualSummonExcludeEachOther) {
  for (auto [race, machine] : {std::pair(RACE_FIEND, false), {RACE_MACHINE, true}}) {
    SCOPED_TRACE(machine ? "a Machine Ritual Monster" : "a Fiend Ritual Monster");
    {  // the banisher first: a Machine may still be Ritual Summoned
      Board board;
      // Everything the Ritual Spell needs is laid out before the banisher is used, so the answer
      // turns on the restriction that the banisher leaves behind.
      Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
      board.Place(me, LOCATION_MZONE, kDrytron);
      Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
      board.Place(me, LOCATION_HAND, RitualMonster(race, 2000));
      board.Place(me, LOCATION_MZONE, kDrytron);
      board.Activate(banisher).Resolve();
      EXPECT_EQ(board.CanActivate(spell), machine);
    }
    // the Ritual Summon first
    Board board;
    // The same two cards in reverse. The banisher must look back at what was already summoned this
    // turn, not merely restrict what comes later.
    Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
    board.Place(me, LOCATION_MZONE, kDrytron);
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    Card ritual = board.Place(me, LOCATION_HAND, RitualMonster(race, 2000));
    // This Drytron pays the 2000 ATK and the one placed before it stays on the field, so the
    // banisher's own condition still holds after the Ritual Summon.
    Card tribute = board.Place(me, LOCATION_MZONE, kDrytron);
    board.Activate(spell).Choose(ritual).Choose(tribute).Resolve();
    EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(board.CanActivate(banisher), machine);
  }
}

TEST(Drytron, TheRitualSpellCountsAttackAndTributesOnlyMachines) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_GRAVE, RitualMonster(RACE_FIEND, 3000));
  // A Ritual Monster with 0 ATK has no total to be paid, so it must not be offered beside
  // `ritual`.
  board.Place(me, LOCATION_HAND, RitualMonster(RACE_FIEND, 0));
  // 2000 from the field and 1000 from the hand make exactly 3000, and neither is enough alone. The
  // Warrior could pay the whole sum but is no Machine, and the Machine with 0 ATK adds nothing, so
  // both stay out of the offer.
  Card first = board.Place(me, LOCATION_MZONE, kDrytron);
  Card second = board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE, .attack = 1000});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 3000});
  board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 0});
  board.Activate(spell)
      .Offering({ritual})
      .Choose(ritual)
      .Offering({first, second})
      .Choose({first, second})
      .Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsSummonType(SUMMON_TYPE_RITUAL));
}

TEST(Drytron, TheRitualSpellReturnsOnlyWhenTheWholeThousandIsLost) {
  for (bool lowered : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
    Card drytron = board.Place(me, LOCATION_MZONE, kDrytron);
    // Marks the boundary: 1000 ATK can be targeted, while the 999 of the next card cannot, as the
    // full amount could not be lost.
    Card thousand = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DRYTRON}, .attack = 1000});
    board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DRYTRON}, .attack = 999});
    board.Activate(spell)
        .Offering({drytron, thousand})
        .Choose(drytron)
        .Meanwhile([&] {
          // Lowered in response, the target has 2000 - 1500 = 500 left. It drops to 0 after losing
          // only 500 of the 1000, so the spell stays in the Graveyard.
          if (lowered) drytron.UpdateAttack(-1500, RESET_EVENT | RESETS_STANDARD);
        })
        .Resolve();
    EXPECT_EQ(drytron.GetAttack(), lowered ? 0 : 1000);
    EXPECT_EQ(spell.IsLocation(LOCATION_HAND), !lowered);
    // The checks that follow need a spell that returned and a target at 1000, which only the first
    // pass produces.
    if (lowered) continue;
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kRitualSpell)));
    // The loss survives the end of this turn and is gone after the next, so the ATK reads 1000 and
    // then 2000.
    board.EndTurn().Resolve();
    EXPECT_EQ(drytron.GetAttack(), 1000);
    board.EndTurn().Resolve();
    EXPECT_EQ(drytron.GetAttack(), 2000);
  }
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  Card drytron = board.Place(me, LOCATION_MZONE, kDrytron);
  // Banished while its effect waits, the spell still lowers the target but no longer returns,
  // because it is not in the Graveyard any more.
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(drytron.GetAttack(), 1000);
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(Drytron, TheRitualSpellLowersNoTargetTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  Card drytron = board.Place(me, LOCATION_MZONE, kDrytron);
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(drytron, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again before reading its ATK: 2000 shows that the loss was never applied. With no
  // ATK lost, the spell has no right to return either.
  Duel::ChangePosition(drytron, POS_FACEUP_ATTACK);
  EXPECT_EQ(drytron.GetAttack(), 2000);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(Drytron, TheRecoveryReturnsADrytronMonsterAndLaterLendsTwoThousandAttack) {
  Board board;
  Card recovery = board.Place(me, LOCATION_HAND, kRecovery);
  Card wanted = board.Place(me, LOCATION_GRAVE, kDrytron);
  // A Drytron Spell and a Machine outside the set each meet only half of the condition, so neither
  // may appear in the offer.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
  board.Activate(recovery).Offering({wanted}).Choose(wanted).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // Something to return is available again, so the second copy is refused because the name was
  // used. The last check of the test confirms that the later Graveyard effect leaves this card
  // where it is.
  Card kept = board.Place(me, LOCATION_GRAVE, kDrytron);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRecovery)));
  EXPECT_FALSE(board.CanActivate(recovery));  // not the turn it was sent
  // Two turn ends bring my next turn, when the copy sent earlier may be banished for its other
  // effect.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card drytron = board.Place(me, LOCATION_MZONE, kDrytron);
  board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.Activate(recovery).Offering({drytron}).Choose(drytron).Resolve();
  EXPECT_TRUE(recovery.IsLocation(LOCATION_REMOVED));
  // The Graveyard effect is limited by name as well, although a Drytron still stands to receive
  // the ATK.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kRecovery)));
  EXPECT_EQ(drytron.GetAttack(), 4000);
  // The gain lasts through the opponent's turn: 4000 after the first turn end, back to 2000 after
  // the second.
  board.EndTurn().Resolve();
  EXPECT_EQ(drytron.GetAttack(), 4000);
  board.EndTurn().Resolve();
  EXPECT_EQ(drytron.GetAttack(), 2000);
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

TEST(Drytron, TheRecoveryLendsNoAttackToATargetTurnedFaceDown) {
  // The Graveyard effect is refused on the turn the card was sent there, so the duel is already at
  // turn 5 when the card begins in the Graveyard.
  Board board({.turn = 5});
  Card recovery = board.Place(me, LOCATION_GRAVE, kRecovery);
  Card drytron = board.Place(me, LOCATION_MZONE, kDrytron);
  board.Activate(recovery)
      .Meanwhile([&] { Duel::ChangePosition(drytron, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The ATK is read face-up, so 2000 means the gain was not applied, not merely out of sight.
  Duel::ChangePosition(drytron, POS_FACEUP_ATTACK);
  EXPECT_EQ(drytron.GetAttack(), 2000);
}

TEST(Drytron, TheRecoveryLeavesATargetThatLeftTheGraveyard) {
  Board board;
  Card recovery = board.Place(me, LOCATION_HAND, kRecovery);
  Card wanted = board.Place(me, LOCATION_GRAVE, kDrytron);
  // The target is banished before resolution; the effect must not follow it out of the Graveyard.
  board.Activate(recovery)
      .Meanwhile([&] { Duel::Remove(wanted, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
}

TEST(Drytron, TheXyzSendsADrytronWhenXyzSummonedOnly) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.level = 1});
  // Any Drytron card may be sent, even a Spell, while a Machine outside the set may not.
  Card sent = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
  board.SpecialSummon(xyz).Choose(materials).Trigger(xyz).Offering({sent}).Choose(sent).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_EXTRA, kXyz);
  Group more = board.Fill(me, LOCATION_MZONE, 2, {.level = 1});
  // A card to send remains and the summon is again an Xyz Summon, as checked below, so the second
  // Xyz is silent because the effect was used this turn.
  board.Place(me, LOCATION_DECK, kDrytron);
  board.SpecialSummon(second).Choose(more).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsSummonType(SUMMON_TYPE_XYZ));

  // A new Board brings an unused effect. This Xyz was properly Xyz Summoned once, but it returns
  // by an effect, and that earlier summon must not count for its arrival.
  Board other;
  Card revived = other.Place(me, LOCATION_GRAVE, kXyz, {.summoned = SUMMON_TYPE_XYZ});
  other.Place(me, LOCATION_DECK, kDrytron);
  other.SummonByEffect(revived, {.ignore_revive_limit = true}).NeverOffering(revived).Resolve();
}

TEST(Drytron, TheXyzMaterialsServeAsRitualTributes) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // The attached Drytron pays the 2000 ATK by itself and is picked like a monster on the field,
  // which leaves the Xyz without materials.
  Card material = board.Attach(xyz, kDrytron);
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND, RitualMonster(RACE_MACHINE, 2000));
  board.Activate(spell).Choose(ritual).Choose(material).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
}

TEST(Drytron, TheXyzNegatesTheOpponentsCardsWhileAMachineRitualStands) {
  struct Case {
    Plain ritual;
    CardType answered;
    bool offered;
  };
  // The second row fails on the race of the Ritual Monster, the third because a monster's effect
  // is not answered.
  for (const Case& row : {Case{RitualMonster(RACE_MACHINE, 2000), TYPE_TRAP, true},
                          {RitualMonster(RACE_FIEND, 2000), TYPE_TRAP, false},
                          {RitualMonster(RACE_MACHINE, 2000), TYPE_MONSTER, false}}) {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    board.Attach(xyz);
    board.Place(me, LOCATION_MZONE, row.ritual);
    Card theirs = board.PlaceQuick(opponent, row.answered, action::Recover(100));
    if (row.offered) {
      // Placed in advance so that a second card can be tried in the same turn.
      Card again = board.PlaceQuick(opponent, row.answered, action::Recover(100));
      board.Activate(theirs).Respond(xyz).ChooseAny().Resolve();
      // The unchanged 8000 shows that the recovery of 100 was negated. One of the two materials
      // was spent, so a missing material is not why the second trap goes unanswered.
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && theirs.IsReason(REASON_DESTROY));
      EXPECT_EQ(xyz.GetOverlayCount(), 1);
      board.Activate(again).NeverOffering(xyz).Resolve();
    } else {
      board.Activate(theirs).NeverOffering(xyz).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8100);
    }
  }
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Place(me, LOCATION_MZONE, RitualMonster(RACE_MACHINE, 2000));
  // Materials and a Machine Ritual Monster are present, but the trap is mine, and only the
  // opponent's cards are answered.
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  board.Activate(mine).NeverOffering(xyz).Resolve();
}

TEST(Drytron, TheObservatoryTributesToRecoverUpToTwoBanishedDrytrons) {
  Board board;
  Card observatory = board.Place(me, LOCATION_SZONE, kObservatory, {.position = POS_FACEUP});
  Card tribute = board.Place(me, LOCATION_MZONE, kDrytron);
  Card first = board.Place(me, LOCATION_REMOVED, kDrytron);
  Card second = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
  // A card banished face-down cannot be seen to be a Drytron, so the offer leaves it out.
  board.Place(me, LOCATION_REMOVED, kDrytron, {.position = POS_FACEDOWN});
  // The opponent's own Drytron sets off the effect, but it goes to their banished cards and is
  // therefore not among those offered to me.
  Card banished = board.Place(opponent, LOCATION_MZONE, kDrytron);
  // Recovers 100 for the opponent when it answers targeting, which turns the fact that the cards
  // were targeted into a Life Point total.
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card after = board.Place(me, LOCATION_HAND);
  board.BanishAmidEffect(me, banished, after)
      .Trigger(observatory)
      .Choose(tribute)
      .Offering({first, second})
      .Choose({first, second})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // they were targeted
  EXPECT_TRUE(tribute.IsReason(REASON_RELEASE));
  // A new Tribute stands, and `more` would itself be a banished Drytron to recover, so only the
  // spent use keeps the effect from being offered.
  board.Place(me, LOCATION_MZONE, kDrytron);
  Card more = board.Place(me, LOCATION_MZONE, kDrytron);
  board.Banish(me, more).NeverOffering(observatory).Resolve();
}

TEST(Drytron, TheObservatoryAnswersOnlyAFaceUpDrytronBanished) {
  Board board;
  Card observatory = board.Place(me, LOCATION_SZONE, kObservatory, {.position = POS_FACEUP});
  // The Tribute and a banished Drytron to recover are both ready, so what gets banished is what
  // decides. The first attempt fails on the set, the second because the Drytron is banished
  // face-down.
  board.Place(me, LOCATION_MZONE, kDrytron);
  board.Place(me, LOCATION_REMOVED, kDrytron);
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card facedown = board.Place(me, LOCATION_HAND, kDrytron);
  board.Banish(me, plain).NeverOffering(observatory).Resolve();
  board.Do(me, [&](const Call&) { Duel::Remove(facedown, POS_FACEDOWN, REASON_EFFECT); })
      .NeverOffering(observatory)
      .Resolve();
}

TEST(Drytron, TheObservatoryRevealsTheRitualSpellToRitualSummonAMachine) {
  Board board({.turn_player = opponent});
  Card observatory = board.Place(me, LOCATION_SZONE, kObservatory, {.position = POS_FACEUP});
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card machine = board.Place(me, LOCATION_GRAVE, RitualMonster(RACE_MACHINE, 4000));
  // Its 2000 ATK could be paid by one Drytron, so only its race keeps it out of the offer.
  board.Place(me, LOCATION_HAND, RitualMonster(RACE_FIEND, 2000));
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, kDrytron);
  // An empty effect of the opponent gives the observatory something to respond to in their turn.
  board.Do(opponent, [](const Call&) {})
      .Respond(observatory)
      .Choose(spell)
      .Offering({machine})
      .Choose(machine)
      .Choose(tributes)
      .Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  // The spell is only revealed; it is neither spent nor sent, although its Ritual Summon takes
  // place.
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // A new Ritual Monster and new Tributes are laid out and the spell is still in the hand, so
  // nothing needed for a second use is lacking.
  board.Place(me, LOCATION_GRAVE, RitualMonster(RACE_MACHINE, 4000));
  board.Fill(me, LOCATION_MZONE, 2, kDrytron);
  EXPECT_FALSE(board.CanActivate(observatory, 1));

  Board bare;
  Card alone = bare.Place(me, LOCATION_SZONE, kObservatory, {.position = POS_FACEUP});
  bare.Place(me, LOCATION_GRAVE, RitualMonster(RACE_MACHINE, 4000));
  bare.Fill(me, LOCATION_MZONE, 2, kDrytron);
  // Another Ritual Spell of the same set is no replacement: the card revealed must be the one the
  // observatory names.
  bare.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL, .setcodes = {SET_DRYTRON}});
  EXPECT_FALSE(bare.CanActivate(alone));
}

}  // namespace

// What the Xyz sends and the banisher searches is declared for no player, whoever uses them: here
// their user is the opponent.
TEST(Drytron, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Xyz's sending");
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_EXTRA, kXyz);
    // Level 1 bodies from outside the set will do as materials, and the Drytron Spell below is
    // what the trigger can send.
    Group materials = board.Fill(opponent, LOCATION_MZONE, 2, {.level = 1});
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
    // Inspect sits after Trigger so that it reads what the sending declared, not anything about
    // the Xyz Summon before it.
    board.SpecialSummon(xyz)
        .Choose(materials)
        .Trigger(xyz)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the banisher's search");
    Board board({.turn_player = opponent});
    Card banisher = board.Place(opponent, LOCATION_GRAVE, kBanisher);
    // This Continuous Spell lets the banisher summon itself, and its arrival then sets off the
    // search.
    board.Place(opponent, LOCATION_SZONE,
                {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DRYTRON}});
    board.Place(opponent, LOCATION_DECK, kDrytron);
    // The banisher is named twice for two effects: Activate summons it and Trigger answers its
    // arrival. The inspection comes after the second, so it reads the search.
    board.Activate(banisher)
        .Trigger(banisher)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}
