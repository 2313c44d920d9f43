/*
 * Checks a group of Fur Hire monsters and their Field Spell, whose effects count names, answer
 * summons or destructions, and mostly work once per turn. A board is filled through Place or Fill,
 * a move is scripted by chained answers and played by Resolve, and life points or card locations
 * tell what happened. Effects with a limit are tried a second time after their targets and costs
 * are restocked, so that the refusal shows the limit. Tables of cases break one condition per row.
 */
#include "board.h"

namespace {

constexpr Passcode kHealer = 1527418, kCaller = 20345391, kBanisher = 25123713, kField = 26162470,
                   kSearcher = 28004531;
// A generic member: it has the set code but the passcode of none of the five cards above, so it
// adds a name of its own when names are counted.
const Plain kFurHire = {.setcodes = {SET_FUR_HIRE}};
const Plain kFurHireSpell = {.type = TYPE_SPELL, .setcodes = {SET_FUR_HIRE}};

// A harmless effect to put on the chain. The user's life points show afterwards whether it
// resolved, at 9000, or was negated, at 8000.
void Gain(const Call& call) { Duel::Recover(call.tp, 1000, REASON_EFFECT); }

// 500 for each name among the other face-up Fur Hire monsters: two copies count once, and a
// face-down one not at all.
TEST(FurHire, TheHealerGainsForEachOtherName) {
  Board board;
  board.Place(me, LOCATION_MZONE, kBanisher);
  board.Place(me, LOCATION_MZONE, kBanisher);
  board.Place(me, LOCATION_MZONE, kFurHire);
  board.Place(me, LOCATION_MZONE, kSearcher, {.position = POS_FACEDOWN_DEFENSE});
  Card healer = board.Place(me, LOCATION_HAND, kHealer);
  board.SummonByEffect(healer).Trigger(healer).Resolve();
  // The doubled banisher counts once and the generic member once, so 2 x 500 on top of 8000. The
  // healer leaves itself out.
  EXPECT_EQ(Duel::GetLP(me), 9000);
  // The five main zones are full at this point; the first healer has to leave for the second to be
  // summoned.
  Duel::SendtoGrave(healer, REASON_EFFECT);
  // The partners are still there, so the second healer is silent because the effect was used this
  // turn.
  Card second = board.Place(me, LOCATION_HAND, kHealer);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// A copy of its own is not another name.
TEST(FurHire, TheHealerNeedsAnotherName) {
  Board board;
  board.Place(me, LOCATION_MZONE, kHealer);
  board.Place(me, LOCATION_MZONE, kFurHire, {.position = POS_FACEDOWN_DEFENSE});
  Card healer = board.Place(me, LOCATION_HAND, kHealer);
  board.SummonByEffect(healer).NeverOffering(healer).Resolve();
}

TEST(FurHire, TheHealerCountsAgainAtResolution) {
  Board board;
  Card other = board.Place(me, LOCATION_MZONE, kFurHire);
  Card healer = board.Place(me, LOCATION_HAND, kHealer);
  // One other name stands when the effect triggers and none when it resolves, so nothing is
  // gained.
  board.SummonByEffect(healer)
      .Trigger(healer)
      .Meanwhile([&] { Duel::SendtoGrave(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(FurHire, TheHealerNegatesTheOpponentsSpellOncePerTurn) {
  Board board({.turn_player = opponent});
  Card healer = board.Place(me, LOCATION_MZONE, kHealer);
  Card fodder = board.Place(me, LOCATION_HAND, kFurHire);
  // Not a Fur Hire card, and so no possible discard.
  board.Place(me, LOCATION_HAND);
  // Stays in hand as a discard for the second Spell, so that only the limit per turn can silence
  // the healer there.
  board.Place(me, LOCATION_HAND, kFurHire);
  // The opponent's effect is link 1 and the healer's answer link 2, which is the link inspected
  // below.
  board.Do(opponent, Gain)
      .By(me)
      .Respond(healer)
      .Choose(fodder)
      .Inspect([] {
        EXPECT_EQ(Duel::GetChainInfo(2).triggering_effect.GetCategory(),
                  CATEGORY_NEGATE | CATEGORY_REMOVE);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  board.Do(opponent, Gain).By(me).NeverOffering(healer).Resolve();
  // The second Spell goes through: 8000 + 1000.
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
}

// Not a monster effect, not my own Spell, and not without a Fur Hire card to discard.
TEST(FurHire, TheHealerAnswersOnlyTheOpponentsSpellsAndTraps) {
  struct Case {
    Player by;
    CardType type;
    Plain discard;
  };
  // The first element is written as a Case to give the list its element type; the others can then
  // be bare braces. The rows fail in turn for the player, for the card type and for the discard.
  for (auto [by, type, discard] : {Case{me, TYPE_SPELL, kFurHire},
                                   {opponent, TYPE_MONSTER, kFurHire},
                                   {opponent, TYPE_TRAP, Plain{}}}) {
    Board board({.turn_player = opponent});
    Card healer = board.Place(me, LOCATION_MZONE, kHealer);
    board.Place(me, LOCATION_HAND, discard);
    board.Do(by, Gain, type).NeverOffering(healer).Resolve();
    // The effect resolved for whoever used it.
    EXPECT_EQ(Duel::GetLP(by), 9000);
  }
}

TEST(FurHire, TheCallerSummonsAnotherFurHireFromTheHand) {
  // A generic member can be summoned; a second caller, having the same name, and a monster outside
  // the group cannot.
  for (auto [plain, offered] :
       {std::pair(kFurHire, true), {Plain{.code = kCaller}, false}, {Plain{}, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    Card other = board.Place(me, LOCATION_HAND, plain);
    // Index 0 picks the summon from the hand and keeps the caller's other effect out of the
    // question.
    EXPECT_EQ(board.CanActivate(caller, 0), offered);
    if (!offered) continue;
    board.Activate(caller, 0).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && other.IsControler(me));
  }
}

// Another face-up Fur Hire monster of mine Special Summoned, among others too; not its own summon.
TEST(FurHire, TheCallerRecoversAMonsterWhenAPartnerArrives) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card lost = board.Place(me, LOCATION_GRAVE, kFurHire);
  // A Fur Hire card but no monster, so it must not be the one recovered.
  board.Place(me, LOCATION_GRAVE, kFurHireSpell);
  Card partner = board.Place(me, LOCATION_HAND, kFurHire);
  // One effect feeds the other: the caller summons the partner, and the partner's arrival triggers
  // the recovery.
  board.Activate(caller, 0).Trigger(caller).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(lost.IsLocation(LOCATION_HAND));
  // Another monster to recover and another partner are supplied, so the caller is silent because
  // the recovery was used this turn.
  board.Place(me, LOCATION_GRAVE, kFurHire);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kFurHire)).NeverOffering(caller).Resolve();
}

TEST(FurHire, TheCallerIgnoresOtherSummons) {
  for (Plain plain : {Plain{}, kFurHire}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(me, LOCATION_GRAVE, kFurHire);
    Card face_down = board.Place(me, LOCATION_HAND, plain);
    board
        .SummonByEffect(face_down, {.position = plain.setcodes.empty() ? POS_FACEUP_ATTACK
                                                                       : POS_FACEDOWN_DEFENSE})
        .Resolve();
    board.SummonByEffect(caller).Resolve();
    // The hand held two cards and both were summoned, so an empty hand means that nothing came
    // back from the Graveyard.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  }
}

// It counts itself: alone it banishes 1, with two other names up to 3.
TEST(FurHire, TheBanisherBanishesForEachName) {
  for (int others : {0, 2}) {
    Board board;
    if (others == 2) {
      board.Place(me, LOCATION_MZONE, kCaller);
      board.Place(me, LOCATION_MZONE, kHealer);
    }
    // Four cards are more than the effect can take in either round, so the number of names sets
    // the limit and not the supply.
    Group theirs = board.Fill(opponent, LOCATION_GRAVE, 4);
    Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
    // Leaving out the first of four gives three cards, one for each of the names banisher, caller
    // and healer. Alone, the banisher gets the first card instead.
    Group chosen = theirs.Filter([&](Card c) { return c != theirs.GetFirst(); });
    if (others == 0) chosen = theirs.GetFirst();
    board.SummonByEffect(banisher).Trigger(banisher).Choose(chosen).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), others + 1);
  }
}

TEST(FurHire, TheBanisherStopsWithNoFurHireLeft) {
  Board board;
  board.Fill(opponent, LOCATION_GRAVE, 2);
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  // The banisher goes back to the hand before its effect resolves. No face-up name is left to
  // count, so the banishing comes to nothing.
  board.SummonByEffect(banisher)
      .Trigger(banisher)
      .Meanwhile([&] { Duel::SendtoHand(banisher, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 0);
}

TEST(FurHire, TheBanisherBanishesOncePerTurn) {
  Board board;
  // Two cards, of which one is banished, leave a target for the second banisher. Its silence
  // therefore comes from the limit, which the two copies share.
  Group theirs = board.Fill(opponent, LOCATION_GRAVE, 2);
  Card first = board.Place(me, LOCATION_HAND, kBanisher);
  board.SummonByEffect(first).Trigger(first).Choose(theirs.GetFirst()).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 1);
  Card second = board.Place(me, LOCATION_HAND, kBanisher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// The opponent may attack it, a face-down monster and any other, but not its face-up partners.
TEST(FurHire, TheBanisherShieldsItsPartnersFromAttacks) {
  Board board({.turn_player = opponent});
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card partner = board.Place(me, LOCATION_MZONE, kFurHire);
  Card face_down = board.Place(me, LOCATION_MZONE, kFurHire, {.position = POS_FACEDOWN_DEFENSE});
  Card other = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Targets for an attack are read once the opponent's Battle Phase has begun; no attack has to be
  // declared for that.
  board.ToBattlePhase().Resolve();
  Group targets = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(targets.IsContains(banisher) && targets.IsContains(face_down) &&
              targets.IsContains(other));
  EXPECT_FALSE(targets.IsContains(partner));
}

TEST(FurHire, TheFieldRaisesEveryFurHireForEachFaceupName) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card a = board.Place(me, LOCATION_MZONE, kHealer);
  board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_MZONE, kBanisher);
  Card face_down = board.Place(me, LOCATION_MZONE, kSearcher, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFurHire);
  // Three names are face-up, healer, caller and banisher, at 300 each; the second caller adds
  // nothing and the face-down searcher is not yet counted. The opponent's member adds no name
  // either, or this would be 1200.
  EXPECT_EQ(a.GetAttack(), 1700 + 900);
  // Turned face-up, the searcher both adds the fourth name and gains from it: 4 x 300 = 1200.
  Duel::ChangePosition(face_down, POS_FACEUP_ATTACK);
  EXPECT_EQ(face_down.GetAttack(), 1400 + 1200);
  // Still the default 1000: the field raises my monsters alone.
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

// The card discarded may be the one just searched.
TEST(FurHire, TheFieldSearchesAMonsterAndDiscards) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  // In the group but no monster, so the search must pass it by.
  board.Place(me, LOCATION_DECK, kFurHireSpell);
  Card found = board.Place(me, LOCATION_DECK, kFurHire);
  Card kept = board.Place(me, LOCATION_HAND);
  // The first choice is the search and the second the discard, and both name the same card. The
  // other card in hand remains there.
  board.Activate(field, 0).Choose(found).Choose(found).Resolve();
  EXPECT_TRUE(board.WasShown(found, opponent));
  EXPECT_TRUE(found.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_HAND));
  // Gives the search a target again, which leaves the limit per turn as the reason for the
  // refusal.
  board.Place(me, LOCATION_DECK, kFurHire);
  EXPECT_FALSE(board.CanActivate(field, 0));
}

// Only a face-up Fur Hire monster of mine destroyed by the opponent's effect.
TEST(FurHire, TheFieldReplacesAMonsterThatTheOpponentDestroyed) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card fallen = board.Place(me, LOCATION_MZONE, kFurHire);
  Card called = board.Place(me, LOCATION_DECK, kFurHire);
  board.Destroy(opponent, fallen).By(me).Trigger(field).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  // With another monster in the Deck and a zone free, the field is silent at the second loss
  // because it has already been used this turn.
  board.Place(me, LOCATION_DECK, kFurHire);
  board.Destroy(opponent, called).By(me).NeverOffering(field).Resolve();
}

TEST(FurHire, TheFieldNeedsRoomOnMyField) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Fill(me, LOCATION_MZONE, 5);
  // It stands outside the five full main zones, so its destruction frees no place for a monster
  // from the Deck.
  Card fallen = board.Place(me, LOCATION_EMZONE, kFurHire, {.sequence = 0});
  board.Place(me, LOCATION_DECK, kFurHire);
  board.Destroy(opponent, fallen).NeverOffering(field).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
}

TEST(FurHire, TheFieldIgnoresOtherDestructions) {
  struct Case {
    Player by;
    Plain plain;
    Position position;
  };
  for (auto [by, plain, position] : {Case{me, kFurHire, POS_FACEUP_ATTACK},
                                     {opponent, Plain{}, POS_FACEUP_ATTACK},
                                     {opponent, kFurHire, POS_FACEDOWN_DEFENSE}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card fallen = board.Place(me, LOCATION_MZONE, plain, {.position = position});
    board.Place(me, LOCATION_DECK, kFurHire);
    board.Destroy(by, fallen).NeverOffering(field).Resolve();
  }
  // A loss in battle is no destruction by an effect, so even a face-up Fur Hire monster felled by
  // the opponent's attack brings no replacement.
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card fallen = board.Place(me, LOCATION_MZONE, kFurHire, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_DECK, kFurHire);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fallen)
      .NeverOffering(field)
      .Resolve();
  // Confirms that the monster did fall; otherwise the field's silence would prove nothing.
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
}

TEST(FurHire, TheSearcherFindsASpellOrTrapOnEitherSummon) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kSearcher);
  // A monster of the group, which this search must not take.
  board.Place(me, LOCATION_DECK, kFurHire);
  Card spell = board.Place(me, LOCATION_DECK, kFurHireSpell);
  // The Normal Summon triggers the search here, and the summon by an effect is tried further down.
  board.Summon(first).Trigger(first).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && board.WasShown(spell, opponent));
  board.Place(me, LOCATION_DECK, kFurHireSpell);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  // A Spell is in the Deck again, so this copy is silent because the two kinds of summon, and the
  // two copies, share one use per turn.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// From the Graveyard in either Main Phase, with a face-up Fur Hire monster on the field: a monster
// may come back to the field.
TEST(FurHire, TheSearcherReturnsAFurHireFromTheGraveyard) {
  for (bool summon : {false, true}) {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
    Card monster = board.Place(me, LOCATION_GRAVE, kFurHire);
    board.Place(me, LOCATION_MZONE, kFurHire);
    // The opponent's empty effect does nothing itself; it opens a chain in the opponent's Main
    // Phase that the searcher can answer from the Graveyard.
    Play play = board.Do(opponent, {}).By(me).Respond(searcher).Choose(monster);
    if (summon) {
      // The card's own text stands for the summon; the zero in the other branch takes the monster
      // to the hand.
      play.Option(aux::Stringid(kSearcher, 2)).Resolve();
    } else {
      play.Option(0).Resolve();
    }
    // The searcher is banished whichever way the monster goes.
    EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(monster.IsLocation(summon ? LOCATION_MZONE : LOCATION_HAND));
  }
}

TEST(FurHire, TheSearchersGraveyardEffectIsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card second = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card spell = board.Place(me, LOCATION_GRAVE, kFurHireSpell);
  board.Place(me, LOCATION_MZONE, kFurHire);
  board.Activate(first).Choose(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // The second searcher, never used, has a target and a face-up partner. It is refused because the
  // limit covers both copies.
  board.Place(me, LOCATION_GRAVE, kFurHireSpell);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(FurHire, TheSearchersGraveyardEffectNeedsAFaceupPartnerAndAMainPhase) {
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
  board.Place(me, LOCATION_GRAVE, kFurHireSpell);
  Card partner = board.Place(me, LOCATION_MZONE, kFurHire, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(searcher));
  // Turning the partner face-up is the one change between the refusal before and the permission
  // after.
  Duel::ChangePosition(partner, POS_FACEUP_ATTACK);
  EXPECT_TRUE(board.CanActivate(searcher));
  // The partner and the target remain as they were, so the phase alone closes the effect.
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(searcher));
}

}  // namespace
