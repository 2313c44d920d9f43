/*
 * Puts single cards, named by passcode, through summons, activations and banishings on a simulated
 * Board, and checks what they offer, where the chosen cards end up and when they stay silent. A
 * test places its cards, starts a play, chains the answers it expects onto the returned Play, and
 * calls Resolve before it reads the outcome. The table kSearchers drives the first two tests; the
 * later ones script one card's special conditions by hand. A Card handle goes on naming its card
 * as it moves, so locations are read from the handle made at placement.
 */
#include "board.h"

namespace {

const Plain kLightFairy = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY};
const Plain kDarkFiend = {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND};
const Plain kFireDragon = {.attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON};

// One kind of target of one card. A card matching near_miss lies in the deck beside the wanted
// ones and must not turn up among the candidates. The flags say whether an arrival by effect or by
// flip is answered. A Normal Summon has no flag, because it is expected to be answered for every
// row.
struct Searcher {
  Passcode code;
  Plain wanted, near_miss;
  // once_per_turn is read only after the first arrival was answered: a second copy must then stay
  // silent. Where the first arrival was not answered, nothing has been used up and the second copy
  // must still search.
  bool on_special, on_flip, once_per_turn;
};

// Fields left out of a Plain take its defaults, and the level default is 4. So 11590299 takes a
// FIRE Dragon of level 4 but not one of level 5, while 23076639 takes a Fiend of level 5 but not
// one of the default level. A card with two kinds of target has two rows, and the near miss
// {.level = 5} of the second shows that the level without the race is not enough.
const Searcher kSearchers[] = {
    {11590299,
     kFireDragon,
     {.attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON, .level = 5},
     false,
     false,
     true},
    {16188701, {.race = RACE_CYBERSE, .level = 3}, {.race = RACE_CYBERSE}, true, false, true},
    {23076639, {.race = RACE_FIEND, .level = 5}, {.race = RACE_FIEND}, true, false, true},
    {23076639, {.alias = CARD_CHIMERA_FUSION, .type = TYPE_SPELL}, {.level = 5}, true, false, true},
    {23401839, {.type = TYPE_RITUAL}, {.type = TYPE_SPELL | TYPE_RITUAL}, false, true, false},
    {26517393, {.type = TYPE_FLIP}, {}, false, false, false},
    {27217742,
     {.attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER},
     {.attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER, .level = 3},
     false,
     false,
     false},
    {27877771, {.alias = 27877771}, {}, true, false, true},
};

TEST(SummonSearchers, EachAnswersItsKindsOfSummonWithinItsLimit) {
  for (const Searcher& row : kSearchers) {
    // Each row runs twice on a fresh board: once Special Summoned from the hand by an effect, once
    // turned up from face-down Defense Position.
    for (bool special : {true, false}) {
      SCOPED_TRACE(row.code);
      Board board;
      // Three matches are needed: the first goes to the first arrival, and the other two let the
      // second arrival's candidate list be compared with more than one card.
      Group wanted = board.Fill(me, LOCATION_DECK, 3, row.wanted);
      board.Place(me, LOCATION_DECK, row.near_miss);
      Card first =
          special ? board.Place(me, LOCATION_HAND, row.code)
                  : board.Place(me, LOCATION_MZONE, row.code, {.position = POS_FACEDOWN_DEFENSE});
      Play arrival = special ? board.SummonByEffect(first) : board.Reposition(first);
      bool answers = special ? row.on_special : row.on_flip;
      if (answers) {
        arrival.Trigger(first).Choose(wanted[0]).Resolve();
      } else {
        arrival.NeverOffering(first).Resolve();
      }
      EXPECT_EQ(wanted[0].IsLocation(LOCATION_HAND), answers);

      // The second copy comes by Normal Summon, which is still available because neither way of
      // arriving above uses it.
      Card second = board.Place(me, LOCATION_HAND, row.code);
      if (answers && row.once_per_turn) {
        board.Summon(second).NeverOffering(second).Resolve();
        continue;
      }
      // If the first arrival was not answered, wanted[0] is still in the deck and would be a third
      // candidate. Moving it by rule makes the expected list the same two cards whether or not the
      // first arrival searched.
      Duel::SendtoGrave(wanted[0], REASON_RULE);
      board.Summon(second)
          .Trigger(second)
          .Offering({wanted[1], wanted[2]})
          .Choose(wanted[1])
          .Resolve();
      EXPECT_TRUE(wanted[1].IsLocation(LOCATION_HAND));
      // A card added from the deck has to be revealed, so the search must show it as well as move
      // it.
      EXPECT_TRUE(board.WasShown(wanted[1]));
    }
  }
}

TEST(SummonSearchers, EachSearchOnANormalSummonCanBeDeclined) {
  // A vector, not an array, because the rows of kSearchers are appended below. The two cards
  // listed here have further steps after their search and are tested on their own further down,
  // but their search must be optional too.
  std::vector<std::pair<Passcode, Plain>> cases = {{21291696, {.alias = 58680635}},
                                                   {26523337, {.race = RACE_FISH}}};
  for (const Searcher& row : kSearchers) cases.emplace_back(row.code, row.wanted);
  for (const auto& [code, wanted] : cases) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, code);
    Card kept = board.Place(me, LOCATION_DECK, wanted);
    board.Summon(card).Decline(card).Resolve();
    EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
  }
}

// "If summoned" answers also a summon that was not the last thing to happen.
TEST(SummonSearchers, TheDelayedOnesAnswerASummonFollowedByMore) {
  const std::pair<Passcode, Plain> cases[] = {{16188701, {.race = RACE_CYBERSE, .level = 3}},
                                              {23076639, {.race = RACE_FIEND, .level = 5}},
                                              {26523337, {.race = RACE_FISH}},
                                              {27877771, {.alias = 27877771}},
                                              {1047075, {.type = TYPE_SPELL}}};
  for (const auto& [code, wanted] : cases) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, code);
    Card other = board.Place(me, LOCATION_HAND);
    Card kept = board.Place(me, LOCATION_DECK, wanted);
    // 1047075 looks for cards that mention the Swordsman, not for a type or race. A bare Spell
    // would not qualify, and no offer would come to be declined, so the name is written into its
    // listed names.
    if (code == 1047075) kept.GetMetatable().listed_names = {CARD_FLAME_SWORDSMAN};
    // Decline needs an offer to refuse. The test therefore fails for a card that misses its timing
    // when something else follows the summon.
    board.SummonAmidEffect(card, other).Decline(card).Resolve();
  }
}

TEST(SummonSearchers, CardsThatMentionTheSwordsmanAreSearchedOrSent) {
  Board board;
  // Puts into the deck a card of the given type that lists the Swordsman's name, so that in the
  // offers below the three cards differ by type alone.
  auto mentioning = [&](CardType type) {
    Card c = board.Place(me, LOCATION_DECK, {.type = type});
    c.GetMetatable().listed_names = {CARD_FLAME_SWORDSMAN};
    return c;
  };
  Card trap = mentioning(TYPE_TRAP), spell = mentioning(TYPE_SPELL), ally = mentioning(TYPE_EFFECT);
  Card swordsman = board.Place(me, LOCATION_EXTRA, CARD_FLAME_SWORDSMAN);
  // A copy of the card itself, also in the deck. Neither offer below may contain it.
  board.Place(me, LOCATION_DECK, 1047075);
  Card c = board.Place(me, LOCATION_HAND, 1047075);
  // The search takes the Spell and the Trap but not the monster that mentions the Swordsman. The
  // second effect, further down, does the reverse: it offers the monster and the Swordsman but not
  // the Spell left in the deck.
  board.SummonByEffect(c).Trigger(c).Offering({trap, spell}).Choose(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  // Offered also when more happened after it was sent.
  Card later = board.Place(me, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, c, later).Decline(c).Resolve();
  // Declined, the sending is still to be had this turn, by a copy, but only once.
  Card copy = board.Place(me, LOCATION_MZONE, 1047075);
  board.Destroy(opponent, copy)
      .Trigger(copy)
      .Offering({ally, swordsman})
      .Choose(swordsman)
      .Resolve();
  EXPECT_TRUE(swordsman.IsLocation(LOCATION_GRAVE));
  Card third = board.Place(me, LOCATION_MZONE, 1047075);
  // The ally is still in the deck, as the last check confirms, so the third copy is silent because
  // the effect was used, not for want of a target.
  board.Destroy(opponent, third).NeverOffering(third).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_DECK));
}

TEST(SummonSearchers, AnExcavatedFireDragonGivesAttackForEachNamesake) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 11590299);
  Card twin = board.Place(me, LOCATION_MZONE, 11590299);
  // Placed before the FIRE Dragon and so beneath it: the first excavation finds the FIRE Dragon
  // and the second finds this one. Swapping the two placements would swap the results.
  Card other = board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON});
  Card dragon = board.Place(me, LOCATION_DECK, kFireDragon);
  board.Activate(c).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE) && dragon.IsReason(REASON_EXCAVATE));
  // Two copies are on the field, c and twin, and each counts for 1000, which makes 2000.
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack() + 2000);
  EXPECT_FALSE(board.CanActivate(c));
  // c has used its effect, yet twin may still activate, so the limit belongs to each copy and not
  // to the name.
  board.Activate(twin).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK) && other.IsSequence(0));
  EXPECT_EQ(twin.GetAttack(), twin.GetBaseAttack());
  // The gain must outlast the negation of c's own effects; it is not an ongoing effect of the card
  // that would be switched off.
  board.Do(opponent, [&](const Call& call) { c.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack() + 2000);
}

TEST(SummonSearchers, AnExcavatorThatLeftTheFieldGainsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 11590299);
  board.Place(me, LOCATION_MZONE, 11590299);
  Card dragon = board.Place(me, LOCATION_DECK, kFireDragon);
  // Meanwhile acts between activation and resolution. The effect still excavates and sends the
  // Dragon, but c is no longer on the field to receive the ATK.
  board.Activate(c).Meanwhile([&] { Duel::Destroy(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack());
}

TEST(SummonSearchers, TheTributeDecidesBetweenSearchingAndSending) {
  for (const Plain& tribute : {kLightFairy, kDarkFiend, Plain{}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 15792576);
    board.Place(me, LOCATION_MZONE, tribute);
    Card fairy = board.Place(me, LOCATION_DECK, kLightFairy);
    Group fiends = board.Fill(me, LOCATION_DECK, 2, kDarkFiend);
    // An effect must fail to Special Summon the card, which leaves it in the hand for the Tribute
    // Summon tested next.
    board.SummonByEffect(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
    if (tribute.race == RACE_FAIRY) {
      board.Summon(c).Trigger(c).Choose(fiends[0]).Resolve();
      EXPECT_TRUE(fiends[0].IsLocation(LOCATION_HAND));
    } else if (tribute.race == RACE_FIEND) {
      // A Fiend Tribute sends one Fiend and one Fairy together, so both are given as a single
      // choice.
      board.Summon(c).Trigger(c).Choose({fiends[0], fairy}).Resolve();
      EXPECT_TRUE(fairy.IsLocation(LOCATION_GRAVE) && fiends[0].IsLocation(LOCATION_GRAVE));
    } else {
      board.Summon(c).NeverOffering(c).Resolve();
    }
  }
}

// A Tribute Summon that Tributes nothing runs no material check: the LIGHT Fairy Tributed for an
// earlier summon of the card does not count for it.
TEST(SummonSearchers, TheTributeOfAnEarlierSummonIsForgotten) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 15792576);
  Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
  // The deck holds only LIGHT Fairies here, and the search is offered all the same, so it accepts
  // them as well as the Fiend taken in the test above. Several are placed so that targets remain
  // for the second summon.
  board.Fill(me, LOCATION_DECK, 4, kLightFairy);
  board.Summon(c).Choose({fairy}).Decline(c).Resolve();
  board.SendToHand(me, c).Resolve();
  // Two turn ends bring back the same player's turn, with a new Normal Summon and with
  // once-per-turn limits renewed, so neither can explain the silence below.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Gives the card a summoning procedure that counts as a Tribute Summon but takes no Tribute.
  SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(15792576, 2))
      .SetValue(SUMMON_TYPE_TRIBUTE)
      .Register();
  board.Summon(c).NeverOffering(c).Resolve();
  // Confirms that the summon took place and counted as a Tribute Summon. Without this, the silence
  // above could come from the wrong kind of summon.
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsTributeSummoned());
}

// Tributed with a DARK Fiend, over a Deck of 40: 36 DARK Fiends and 4 LIGHT Fairies, one of each
// is sent; 40 DARK Fiends, one alone.
TEST(SummonSearchers, TheFiendTributeSendsOneOfEachFromAFullDeck) {
  for (int fairies : {4, 0}) {
    SCOPED_TRACE(fairies);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 15792576);
    board.Place(me, LOCATION_MZONE, kDarkFiend);
    Group deck;
    for (int i = 0; i < 40; ++i) {
      Plain card = i < fairies ? kLightFairy : kDarkFiend;
      // Levels and ATK vary so that the cards are not interchangeable: deck[30], for instance, has
      // level 1 + 30 % 12 = 7 and 3000 ATK.
      card.level = 1 + i % 12;
      card.attack = 100 * i;
      deck.AddCard(board.Place(me, LOCATION_DECK, card));
    }
    // Index 30 is a Fiend in both runs and index 1 is a Fairy only when there are four, so the
    // choice is two cards in one run and one in the other.
    Group sent = Group::FromCards({deck[30]});
    if (fairies > 0) sent.AddCard(deck[1]);
    board.Summon(c).Trigger(c).Offering(deck).Choose(sent).Resolve();
    // The first count shows that the chosen cards were sent, the second that no other card of the
    // deck went with them.
    EXPECT_EQ(sent.FilterCount([](Card d) { return d.IsLocation(LOCATION_GRAVE); }), sent.size());
    EXPECT_EQ(deck.FilterCount([](Card d) { return d.IsLocation(LOCATION_GRAVE); }), sent.size());
  }
}

TEST(SummonSearchers, TheExtraDeckIsLockedWhetherOrNotTheSearchFindsItsCard) {
  for (bool found : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 21291696);
    Card named = board.Place(me, LOCATION_GRAVE, 58680635);
    Card thunder = board.Place(me, LOCATION_HAND, {.race = RACE_THUNDER});
    // Only a monster that is both LIGHT and Xyz escapes the lock. The other two each meet one of
    // the two conditions.
    Card allowed =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_LIGHT});
    Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
    Card light =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_LIGHT});
    if (found) {
      // The named card is itself a candidate for the extra Normal Summon once it has reached the
      // hand, so the offer holds it beside the Thunder.
      board.Summon(c).Trigger(c).Yes().Offering({named, thunder}).Choose(thunder).Resolve();
    } else {
      // Keeps the named card from being taken out of the Graveyard. The trigger still starts and
      // finds nothing, and the lock must apply even so.
      board.Affect(named, EFFECT_NECRO_VALLEY);
      board.Summon(c).Trigger(c).Resolve();
    }
    EXPECT_EQ(named.IsLocation(LOCATION_HAND), found);
    EXPECT_EQ(thunder.IsLocation(LOCATION_MZONE) && thunder.IsNormalSummoned(), found);
    for (Card extra : {allowed, xyz, light}) {
      EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(me, extra), extra == allowed);
      // Each barred monster also carries the CARD_CLOCK_LIZARD effect while the lock lasts, so
      // this check must agree with the one above it.
      EXPECT_EQ(!extra.IsHasEffect(CARD_CLOCK_LIZARD), extra == allowed);
    }
    // This card is not in the Extra Deck, so the lock must not reach it.
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, named));
    board.EndTurn().Resolve();
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, xyz));
    EXPECT_FALSE(xyz.IsHasEffect(CARD_CLOCK_LIZARD));
  }
}

TEST(SummonSearchers, ACopyNormalSummonedByTheSearchSearchesNoMore) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21291696);
  Card copy = board.Place(me, LOCATION_HAND, 21291696);
  Group named = Group::FromCards(
      {board.Place(me, LOCATION_DECK, 58680635), board.Place(me, LOCATION_DECK, 58680635)});
  board.Summon(c)
      .Trigger(c)
      .Choose(named[0])
      .Yes()
      .Offering({named[0], copy})
      .Choose(copy)
      .NeverOffering(copy)
      .Resolve();
  // A second named card is still in the deck, so the copy had something to find and was silent for
  // another reason.
  EXPECT_TRUE(copy.IsNormalSummoned() && named[1].IsLocation(LOCATION_DECK));
}

TEST(SummonSearchers, AThunderTurnedFaceDownMeanwhileLendsNoLevel) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 21291696);
  Card thunder = board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .level = 7});
  board.Activate(c)
      .Meanwhile([&] { Duel::ChangePosition(thunder, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(c.GetLevel(), c.GetOriginalLevel());
}

TEST(SummonSearchers, ADifferentThunderLevelIsCopiedForTheTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 21291696);
  // A Thunder of the same level would change nothing, and an Xyz Monster has no level to lend, so
  // with these two alone the effect cannot be activated.
  board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .level = c.GetLevel()});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .race = RACE_THUNDER, .level = 7});
  EXPECT_FALSE(board.CanActivate(c));
  board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .level = 7});
  board.Activate(c).Resolve();
  EXPECT_EQ(c.GetLevel(), 7);
  // A Thunder of another level is there again, so the refusal that follows comes from the
  // once-per-turn limit.
  board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .level = 3});
  EXPECT_FALSE(board.CanActivate(c));
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetLevel(), c.GetOriginalLevel());
}

// Makes a monster of the Extra Deck with the card as its material, and then does something more.
Play UseAsMaterial(Board& board, Card material, SummonType type, bool banished = false) {
  Card made = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card later = board.Place(me, LOCATION_HAND);
  // The operation captures by value, since it must not refer to the locals of a function that has
  // returned. The material is set and sent before the summon, and the break and the last sending
  // then make both of them earlier events, which a trigger must be able to look back on.
  return board.Do(me, [=](const Call&) {
    made.SetMaterial(material);
    if (banished) {
      Duel::Remove(material, POS_FACEUP, REASON_EFFECT | REASON_MATERIAL);
    } else {
      Duel::SendtoGrave(material, REASON_EFFECT | REASON_MATERIAL);
    }
    Duel::SpecialSummon(made, me, {.type = type});
    Duel::BreakEffect();
    Duel::SendtoGrave(later, REASON_EFFECT);
  });
}

TEST(SummonSearchers, OnlyFusionMaterialInTheGraveyardSearchesAnIllusion) {
  // kBanished and kSynchro each break one condition, the Graveyard or the Fusion Summon, and must
  // bring no offer. kDeclined meets both and refuses the offer.
  enum { kSearches, kDeclined, kBanished, kSynchro };
  for (int way : {kSearches, kDeclined, kBanished, kSynchro}) {
    SummonType type = way == kSynchro ? SUMMON_TYPE_SYNCHRO : SUMMON_TYPE_FUSION;
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, 23076639);
    Card illusion = board.Place(me, LOCATION_DECK, {.race = RACE_ILLUSION});
    Play summon = UseAsMaterial(board, c, type, way == kBanished);
    if (way == kSearches) {
      summon.Trigger(c).Resolve();
    } else {
      (way == kDeclined ? summon.Decline(c) : summon.NeverOffering(c)).Resolve();
    }
    EXPECT_EQ(illusion.IsLocation(LOCATION_HAND), way == kSearches);
    if (way != kSearches) continue;
    // Once per turn by name.
    Card copy = board.Place(me, LOCATION_MZONE, 23076639);
    // The first Illusion is in the hand by now. Without a new one in the deck, the copy's silence
    // would prove nothing.
    board.Place(me, LOCATION_DECK, {.race = RACE_ILLUSION});
    UseAsMaterial(board, copy, SUMMON_TYPE_FUSION).NeverOffering(copy).Resolve();
  }
}

TEST(SummonSearchers, TheBanishedFishStaysWhileYouCannotSpecialSummon) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 26523337);
  // A Fish in the Graveyard can pay for the return, so the ban on Special Summons is what holds
  // the offer back.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH});
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.Banish(me, c).NeverOffering(c).Resolve();
}

TEST(SummonSearchers, NoExcavationForAPlayerWhoCannotSendFromTheDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 11590299);
  board.Affect(me, EFFECT_CANNOT_DISCARD_DECK);
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(SummonSearchers, TheFishCanBanishItselfAndReturnForTheOneItAdded) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 26523337);
  board.Place(me, LOCATION_DECK, 26523337);
  Card fish = board.Place(me, LOCATION_DECK, {.race = RACE_FISH});
  // The number after the card picks one of its effects: 0 is the search, 1 the return after being
  // banished. Having added the Fish, the search has one of the two banished. c goes, and the Fish
  // then pays as cost to bring c back.
  board.Summon(c).Trigger(c, 0).Choose(fish).Offering({c, fish}).Choose(c).Trigger(c, 1).Resolve();
  EXPECT_TRUE(board.WasShown(fish));
  EXPECT_TRUE(fish.IsLocation(LOCATION_REMOVED) && fish.IsReason(REASON_COST));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsSpecialSummoned());
  // Both are spent for the turn, for a copy too.
  Card copy = board.Place(me, LOCATION_HAND, 26523337);
  // One Fish for the search and one for the cost of the return, so that each effect of the copy
  // would have what it needs if it were not spent.
  board.Place(me, LOCATION_DECK, {.race = RACE_FISH});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH});
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  board.Banish(me, copy).NeverOffering(copy).Resolve();
}

}  // namespace
